#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reading of the board's configuration assets (JSON objects of named values).
namespace board {

// The longest board animation time an asset may set, in seconds. A longer or negative time is a damaged
// asset (a settlement wait of 1e308 s would never end the level), so the field keeps its default.
inline constexpr float kMaxConfigSeconds = 10;

// The asset's JSON object, or nothing (with one error line saying the defaults are used) when it is missing,
// empty, truncated or no object.
std::optional<nlohmann::json> loadConfigAsset(std::string_view catalogueId);

// Reads the asset's text. When it is `kept`, returns true and calls nothing: the value built from that text
// stands. Otherwise calls fill with the asset's object (when it reads as one), sets `kept` to the text when
// reading it logged no line (nothing otherwise) and returns false.
bool readConfigAsset(std::string_view catalogueId, std::optional<std::string>& kept,
                     const std::function<void(const nlohmann::json&)>& fill);

// A configuration asset's value, read on the first call after a reset(). A value whose text read without an
// error line is kept with that text, and served again when the next read finds the same text: the asset is
// read again after every engine reset, but the same text is not parsed again.
template <class T>
class KeptConfig {
 public:
  using Fill = void (*)(const nlohmann::json& object, T& value);

  // Never null: the defaults of T when the asset is missing or damaged.
  const T* get(std::string_view catalogueId, Fill fill) {
    if (current_) return value_.get();
    current_ = true;
    std::unique_ptr<T> read;
    const bool same = readConfigAsset(catalogueId, keptText_, [&](const nlohmann::json& object) {
      read = std::make_unique<T>();
      fill(object, *read);
    });
    if (!same || !value_) value_ = read ? std::move(read) : std::make_unique<T>();
    return value_.get();
  }

  // The next get reads the asset again.
  void reset() { current_ = false; }

 private:
  bool current_ = false;
  std::unique_ptr<T> value_;
  std::optional<std::string> keptText_;  // the text value_ was built from, when it read without a line
};

// Sets target from member name when the member is a number the target can hold (finite, in range);
// otherwise leaves the default. A member of the wrong type or out of range gives an error line naming
// the asset and the field.
void readNumber(const nlohmann::json& object, std::string_view asset, std::string_view name, float& target);
void readNumber(const nlohmann::json& object, std::string_view asset, std::string_view name, int& target);

// The same for a time in seconds: accepted only from 0 to kMaxConfigSeconds.
void readSeconds(const nlohmann::json& object, std::string_view asset, std::string_view name, float& target);

}  // namespace board
