/*
 * Loads JSON configuration objects and copies their members into typed fields, checking range and
 * type on the way. A missing member is silent, while an unusable one logs a line and leaves the
 * target untouched. The logged lines are counted, and readConfigAsset uses that count to decide
 * whether a text may be kept and its parsing skipped next time.
 */
#include "board/data/ConfigAsset.h"

#include <climits>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "board/BoardLog.h"
#include "board/data/BoardAssets.h"

namespace board {
namespace {

// Error lines of the configuration readers, counted to tell a clean read from one that logged.
int linesLogged = 0;

void logConfigError(const std::string& line) {
  ++linesLogged;
  logError(line);
}

void logDefaultKept(std::string_view asset, std::string_view name, const nlohmann::json& value,
                    std::string_view wanted) {
  logConfigError("configuration asset " + std::string(asset) + ": " + std::string(name) + " = " + value.dump() +
                 " is not " + std::string(wanted) + "; the default is kept");
}

// The member as a finite double, or nothing (with the line) when it is present but not one.
std::optional<double> numberMember(const nlohmann::json& object, std::string_view asset, std::string_view name,
                                   double low, double high, std::string_view wanted) {
  auto it = object.find(name);
  if (it == object.end()) return std::nullopt;
  if (it->is_number()) {
    const double value = it->get<double>();
    if (std::isfinite(value) && value >= low && value <= high) return value;
  }
  logDefaultKept(asset, name, *it, wanted);
  return std::nullopt;
}

}  // namespace

namespace {

std::optional<nlohmann::json> parseConfigAsset(std::string_view catalogueId, const std::optional<std::string>& text) {
  if (!text) {
    logConfigError("configuration asset " + std::string(catalogueId) + " is missing; its defaults are used");
    return std::nullopt;
  }
  // With exceptions off, broken or empty text yields a discarded value. That is no object either,
  // so the one test below covers it together with valid JSON of another kind, such as an array.
  nlohmann::json object = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) {
    logConfigError("configuration asset " + std::string(catalogueId) + " is no JSON object; its defaults are used");
    return std::nullopt;
  }
  return object;
}

}  // namespace

std::optional<nlohmann::json> loadConfigAsset(std::string_view catalogueId) {
  return parseConfigAsset(catalogueId, loadBoardText(catalogueId));
}

bool readConfigAsset(std::string_view catalogueId, std::optional<std::string>& kept,
                     const std::function<void(const nlohmann::json&)>& fill) {
  std::optional<std::string> text = loadBoardText(catalogueId);
  if (text && kept && *text == *kept) return true;
  // Dropped before parsing, so a text that fails now cannot leave the older one behind as a match
  // for a later read.
  kept.reset();
  const int linesBefore = linesLogged;
  if (std::optional<nlohmann::json> object = parseConfigAsset(catalogueId, text)) fill(*object);
  // An unchanged count means that neither the parse nor fill logged anything. A text with a bad
  // field is not kept, so the next read parses it again and repeats its error lines.
  if (linesLogged == linesBefore) kept = std::move(text);
  return false;
}

void readNumber(const nlohmann::json& object, std::string_view asset, std::string_view name, float& target) {
  // Keeps the narrowing cast in range: 1e39 is a finite double but exceeds the largest float, so
  // it is refused.
  constexpr double limit = std::numeric_limits<float>::max();
  if (auto value = numberMember(object, asset, name, -limit, limit, "a number")) target = static_cast<float>(*value);
}

void readNumber(const nlohmann::json& object, std::string_view asset, std::string_view name, int& target) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if (it->is_number_integer()) {
    const auto value = it->get<long long>();
    // Checked on the unsigned value, because 18446744073709551615 read as long long would turn
    // into -1 and pass the range test.
    const bool unsignedTooLarge = it->is_number_unsigned() && it->get<unsigned long long>() > INT_MAX;
    if (!unsignedTooLarge && value >= INT_MIN && value <= INT_MAX) {
      target = static_cast<int>(value);
      return;
    }
  }
  logDefaultKept(asset, name, *it, "a whole number of the int range");
}

void readSeconds(const nlohmann::json& object, std::string_view asset, std::string_view name, float& target) {
  if (auto value = numberMember(object, asset, name, 0, kMaxConfigSeconds, "a time from 0 to 10 s"))
    target = static_cast<float>(*value);
}

}  // namespace board
