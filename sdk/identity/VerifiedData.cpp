/*
 * Checks an identity answer once, at construction, so that the getters can read it without
 * checking its required fields again. Fresh answers and stored records go through the same
 * fromAnswer; the constructor is private, so no other path skips it. Optional fields are read
 * through text(), which tolerates their absence.
 */
#include "sdk/identity/VerifiedData.h"

#include <algorithm>
#include <cctype>

// Each test guards the next, and the first failure sets the reason; on success why is left as it
// was. An answer with "isok" false is still accepted: the shape counts here, not the verdict.
std::optional<VerifiedData> VerifiedData::fromAnswer(const Json& answer, std::string* why) {
  auto refuse = [why](const char* reason) -> std::optional<VerifiedData> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (!answer.is_object()) return refuse("the answer is no object");
  const auto code = answer.find("error_code");
  if (code == answer.end()) return refuse("error_code missing");
  // Accepts 0 but refuses "0" and 0.0, which are not JSON integers.
  if (!code->is_number_integer()) return refuse("error_code is no whole number");
  if (code->get<std::int64_t>() != 0) return refuse("error_code is not 0");
  const auto result = answer.find("result");
  if (result == answer.end() || !result->is_object()) return refuse("result is no object");
  const auto isok = result->find("isok");
  if (isok == result->end() || !isok->is_boolean()) return refuse("isok is no boolean");
  return VerifiedData(answer);
}

// Parsing runs with exceptions off, so broken text gives a discarded value and then none.
std::optional<VerifiedData> VerifiedData::fromRecord(const std::string& text) {
  const Json parsed = Json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return fromAnswer(parsed);
}

// The unchecked lookups rely on fromAnswer: on a const JSON value, operator[] must not be given a
// missing key.
bool VerifiedData::isok() const {
  return _data["result"]["isok"].get<bool>();
}

// The Chinese word is compared before lowering, because tolower works on single bytes. "SUCCESS"
// and "Success" both match.
bool VerifiedData::reason() const {
  std::string value = text("reason");
  if (value == "成功") return true;
  std::transform(value.begin(), value.end(), value.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return value == "success";
}

std::string VerifiedData::realname() const {
  return text("realname");
}

std::string VerifiedData::idcard() const {
  return text("idcard");
}

// Returns a changed copy, with the name as first argument. The checked fields stay as they are, so
// the record passes fromRecord later.
VerifiedData::Json VerifiedData::withTyped(const std::string& realName, const std::string& cardNo) const {
  Json record = _data;
  record["realname"] = realName;
  record["idcard"] = cardNo;
  return record;
}

// A missing field and one that is not text both read as "".
std::string VerifiedData::text(const char* key) const {
  const auto it = _data.find(key);
  return it != _data.end() && it->is_string() ? it->get<std::string>() : std::string();
}
