#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// One answer of the identity service, read only through the properties below. Made only by fromAnswer, which
// takes an answer only when it has the expected shape: "error_code" the number 0 and "result" an object whose
// "isok" is a boolean. Anything else (a service error, "error_code" missing or a text, "result" no object, "isok"
// missing or a text) gives none with the reason, so nothing is stored for it.
class VerifiedData {
 public:
  using Json = nlohmann::ordered_json;

  static std::optional<VerifiedData> fromAnswer(const Json& answer, std::string* why = nullptr);
  // A stored record read back; the same shape is required.
  static std::optional<VerifiedData> fromRecord(const std::string& text);

  bool isok() const;
  // The answer's "reason" is "success" in any letter case, or "成功".
  bool reason() const;
  std::string realname() const;
  std::string idcard() const;

  const Json& data() const { return _data; }
  // The answer with "realname" and "idcard" set to what the player typed: the record kept after a success.
  Json withTyped(const std::string& realName, const std::string& cardNo) const;

 private:
  explicit VerifiedData(Json data) : _data(std::move(data)) {}
  std::string text(const char* key) const;

  Json _data;
};
