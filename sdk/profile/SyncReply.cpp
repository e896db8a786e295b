/*
 * Turns a "syn" reply into a SyncPull, or into nothing plus a reason, by checking the type and
 * range of each field before using it. readSyncPullText() only parses and hands over to
 * readSyncPull(), which stops at the first bad field, so the reason names that one. On success the
 * reason is left untouched.
 */
#include "sdk/profile/SyncReply.h"

#include <charconv>
#include <limits>

namespace sdk::profile {
namespace {

using Json = nlohmann::ordered_json;

// Returns false so that a check can report and fail in one statement; a caller not interested in
// the reason passes null.
bool fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

bool readText(const Json& reply, const char* key, std::string& out, std::string* why) {
  auto it = reply.find(key);
  // Absent and null both count as fine and leave the default in place; only a wrong type fails.
  if (it == reply.end() || it->is_null()) return true;
  if (!it->is_string()) return fail(why, std::string("\"") + key + "\" is not a text");
  out = it->get<std::string>();
  return true;
}

// A whole number from a JSON integer or a text of decimal digits; the empty text reads emptyValue.
std::optional<std::int64_t> readWhole(const Json& value, std::int64_t max, std::optional<std::int64_t> emptyValue) {
  if (value.is_number_integer()) {
    // Compared while still unsigned, because a value above 2^63 - 1 does not fit the signed type
    // used below.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) return std::nullopt;
    const std::int64_t n = value.get<std::int64_t>();
    if (n < 0 || n > max) return std::nullopt;
    return n;
  }
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  if (text.empty()) return emptyValue;
  std::int64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The end test demands that the whole text was read: "12" gives 12, while "12a" stops at the
  // letter and is refused. " 12" and "+12" fail in from_chars, as does a number too long for 64
  // bits.
  if (ec != std::errc() || end != text.data() + text.size() || n < 0 || n > max) return std::nullopt;
  return n;
}

}  // namespace

std::optional<SyncPull> readSyncPull(const Json& reply, std::string* why) {
  if (!reply.is_object()) {
    fail(why, "the reply is no object");
    return std::nullopt;
  }
  auto result = reply.find("result");
  if (result == reply.end() || !result->is_number_integer() || result->get<std::int64_t>() != 0) {
    fail(why, result == reply.end() ? "\"result\" missing" : "\"result\" is not 0");
    return std::nullopt;
  }
  SyncPull pull;
  auto name = reply.find("Name");
  // An empty "Name" still counts as known; only a missing or null one means a new player.
  pull.known = name != reply.end() && !name->is_null();
  if (!readText(reply, "Name", pull.name, why) || !readText(reply, "ic", pull.ic, why) ||
      !readText(reply, "KivuId", pull.kivuId, why) || !readText(reply, "Head", pull.head, why))
    return std::nullopt;
  if (auto lv = reply.find("Lv"); lv != reply.end() && !lv->is_null()) {
    auto level = readWhole(*lv, std::numeric_limits<std::int32_t>::max(), 0);
    if (!level) {
      fail(why, "\"Lv\" is no level");
      return std::nullopt;
    }
    pull.level = static_cast<int>(*level);
  }
  if (auto reg = reply.find("regTime"); reg != reply.end() && !reg->is_null()) {
    // Stored in whole seconds as the other registration marks are: up to 2^31 - 1 seconds.
    constexpr std::int64_t maxMillis = std::int64_t{std::numeric_limits<std::int32_t>::max()} * 1000 + 999;
    // No value is given for the empty text, so "regTime":"" refuses the whole reply, whereas an
    // empty "Lv" reads 0.
    auto millis = readWhole(*reg, maxMillis, std::nullopt);
    if (!millis) {
      fail(why, "\"regTime\" is no time");
      return std::nullopt;
    }
    // Drops the milliseconds: 1700000000999 becomes 1700000000. The largest accepted input,
    // 2147483647999, becomes 2147483647, so the cast cannot overflow.
    pull.regTimeSeconds = static_cast<std::int32_t>(*millis / 1000);
  }
  return pull;
}

std::optional<SyncPull> readSyncPullText(const std::string& text, std::string* why) {
  // With exceptions off, a parse error yields a discarded value, which has to be tested before
  // use.
  Json reply = Json::parse(text, nullptr, false);
  if (reply.is_discarded()) {
    fail(why, "the reply is no JSON");
    return std::nullopt;
  }
  return readSyncPull(reply, why);
}

}  // namespace sdk::profile
