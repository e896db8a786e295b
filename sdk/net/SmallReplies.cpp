#include "sdk/net/SmallReplies.h"

#include <charconv>
#include <limits>

namespace sdk::replies {
namespace {

template <class T>
std::optional<T> fail(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

// A whole number within [low, high], as a JSON number or a text of decimal digits (an optional "-").
std::optional<std::int64_t> wholeNumber(const Json& value, std::int64_t low, std::int64_t high) {
  std::int64_t n = 0;
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    n = value.get<std::int64_t>();
  } else if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    n = static_cast<std::int64_t>(u);
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, n);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  } else {
    return std::nullopt;
  }
  if (n < low || n > high) return std::nullopt;
  return n;
}

bool resultIsZero(const Json& reply, std::string* why) {
  if (!reply.is_object()) return fail<bool>(why, "the reply is no object").has_value();
  auto result = reply.find("result");
  if (result == reply.end()) return fail<bool>(why, "the reply has no \"result\"").has_value();
  std::optional<std::int64_t> code =
      wholeNumber(*result, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  if (!code) return fail<bool>(why, "\"result\" is not a whole number: " + result->dump()).has_value();
  if (*code != 0) return fail<bool>(why, "\"result\" is " + std::to_string(*code)).has_value();
  return true;
}

}  // namespace

std::optional<std::int32_t> serverTime(const Json& reply, std::string* why) {
  if (!resultIsZero(reply, why)) return std::nullopt;
  auto field = reply.find("servertime");
  if (field == reply.end()) return fail<std::int32_t>(why, "the reply has no \"servertime\"");
  std::optional<std::int64_t> seconds = wholeNumber(*field, 1, std::numeric_limits<std::int32_t>::max());
  if (!seconds) return fail<std::int32_t>(why, "\"servertime\" is no time in seconds: " + field->dump());
  return static_cast<std::int32_t>(*seconds);
}

std::optional<int> riskLevel(const Json& reply, std::string* why) {
  if (!resultIsZero(reply, why)) return std::nullopt;
  auto field = reply.find("riskLevel");
  if (field == reply.end()) return fail<int>(why, "the reply has no \"riskLevel\"");
  std::optional<std::int64_t> level =
      wholeNumber(*field, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (!level) return fail<int>(why, "\"riskLevel\" is not a whole number: " + field->dump());
  return static_cast<int>(*level);
}

std::optional<std::string> nick(const Json& reply, std::string* why) {
  if (!resultIsZero(reply, why)) return std::nullopt;
  auto field = reply.find("nick");
  if (field == reply.end()) return fail<std::string>(why, "the reply has no \"nick\"");
  if (!field->is_string() || field->get_ref<const std::string&>().empty())
    return fail<std::string>(why, "\"nick\" is no text: " + field->dump());
  return field->get<std::string>();
}

}  // namespace sdk::replies
