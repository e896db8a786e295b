/*
 * Converts between texts, numbers and money, and supplies the random helpers. The Str2 functions
 * share parseWhole, which accepts a text only as a whole and answers zero otherwise, so a caller
 * cannot tell a failed parse from a real 0. ParseConfig builds on the same parser and on split.
 */
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "platform/engine/Random.h"
#include "sdk/CommFun.h"
#include "sdk/util/CultureOrder.h"

namespace {

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// A whole-text parse; from_chars takes no '+' sign, so it is skipped here.
template <class T>
T parseWhole(std::string_view text) {
  text = trimmed(text);
  // "+7" gives 7, while "+-7" keeps its plus and fails instead of passing as -7.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Leftover characters and overflow fail too: "12a" gives 0, and so does "3000000000" read as 32
  // bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return T{};
  return value;
}

std::vector<std::string> split(std::string_view text, char separator) {
  // Empty parts are kept and there is at least one: "a,,b" gives three, an empty text one.
  // ParseConfig can therefore read fields.front().
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

std::int32_t CommFun::Str2Int(std::string_view text) {
  return parseWhole<std::int32_t>(text);
}

std::int64_t CommFun::Str2Int64(std::string_view text) {
  return parseWhole<std::int64_t>(text);
}

float CommFun::Str2Float(std::string_view text) {
  const float value = parseWhole<float>(text);
  // from_chars also reads "inf" and "nan"; both become 0 here.
  return std::isfinite(value) ? value : 0.0f;
}

double CommFun::ConvertToYuan(std::int64_t fen) {
  return static_cast<double>(fen) / 100.0;
}

double CommFun::ConvertToYuan(std::string_view fen) {
  return ConvertToYuan(Str2Int(fen));
}

std::int64_t CommFun::ConvertToFen(double yuan) {
  // 0.125 yuan is 12.5 fen and gives 12; 0.375 yuan is 37.5 fen and gives 38.
  const double fen = yuan * 100.0;
  // The bound stays below the int64 limit of about 9.22e18, so the cast that follows is defined.
  if (!std::isfinite(fen) || std::fabs(fen) >= 9.0e18) return 0;
  return static_cast<std::int64_t>(std::nearbyint(fen));  // the default rounding mode: halves to even
}

std::optional<CommFun::ConfigTable> CommFun::ParseConfig(std::string_view text, bool firstIsKey) {
  if (text.empty()) return std::nullopt;
  ConfigTable table;
  const std::vector<std::string> rows = split(text, ';');
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].empty()) continue;
    std::vector<std::string> fields = split(rows[row], ',');
    // Without firstIsKey the key is the row's position, with empty rows counted: "a;;b" gives the
    // keys 0 and 2.
    const int key = firstIsKey ? Str2Int(fields.front()) : static_cast<int>(row);
    table.emplace(key, std::move(fields));  // the first row of a key wins
  }
  return table;
}

std::string CommFun::ParseToString(const std::map<std::string, std::string>& values) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [key, value] : values)
    if (!key.empty() && !value.empty()) pairs.emplace_back(key, value);
  std::sort(pairs.begin(), pairs.end(),
            [](const auto& a, const auto& b) { return sdk::cultureLess(a.first, b.first); });
  std::string out;
  for (const auto& [key, value] : pairs) out += (out.empty() ? "" : ",") + key + "=" + value;
  return out;
}

void CommFun::ExchangeIndex(std::vector<std::string>& values, std::size_t index1, std::size_t index2) {
  if (index1 < values.size() && index2 < values.size()) std::swap(values[index1], values[index2]);
}

float CommFun::GetRandByIndex(float min, float max, int count, int index) {
  // Keeps the division by count - 1 away from zero.
  if (count <= 1) return 0;
  const float step = (max - min) / static_cast<float>(count - 1);
  // Ordered by min and max because step is negative when max is below min. For 0 to 10 with count
  // 6, step is 2 and the random offset 0.4 to 1.6, so index 1 lands between 1.4 and 2.6, around
  // its even position 2.
  const float lo = std::min(0.2f * step, 0.8f * step), hi = std::max(0.2f * step, 0.8f * step);
  return step * (static_cast<float>(index) - 0.5f) + min + engine::random::range(lo, hi);
}

std::int32_t CommFun::GenerateRandomSeed() {
  constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000LL;
  const std::int64_t localMillis =
      sdk::clock::unixMillis() +
      static_cast<std::int64_t>(sdk::clock::utcOffsetSeconds(sdk::clock::unixSeconds())) * 1000;
  const auto ticks = static_cast<std::uint64_t>(localMillis * 10'000 + kTicksAtUnixEpoch);
  // Only the low 32 bits remain, so the seed can be negative, and the value wraps about every 429
  // seconds. Two calls within one millisecond get the same seed.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks & 0xFFFFFFFFu));
}

sdk::clock::DateTime CommFun::NewDate(std::int64_t unixMillis) {
  return sdk::clock::utcTime(unixMillis);
}

int Tools::rangeInt(int min, int max) {
  if (max <= min) return min;
  // Both ends can be drawn: for 1 and 3 the excluded bound is 4.
  if (max < INT_MAX) return engine::random::range(min, max + 1);
  // The top of the int range cannot be an excluded bound: draw below it, then lift by one at random.
  const int below = engine::random::range(min, max);
  // A draw of max - 1 is split between itself and max by a coin toss, so each of these two comes
  // up half as often as any other value.
  return below == max - 1 && engine::random::range(0, 2) == 1 ? max : below;
}
