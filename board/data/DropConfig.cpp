#include "board/data/DropConfig.h"

#include <climits>
#include <cstddef>

#include "board/data/TextSplit.h"
#include "core/util/CommonFunction.h"

namespace board {
namespace {

constexpr int kFirstColour = 1;
constexpr int kColourEnd = 7;  // colours 1..6

bool isDecimal(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

DropTable parseDropConfig(std::string_view text) {
  DropTable table;
  if (text.empty()) return table;
  for (const std::string& item : splitText(text, ';')) {
    std::vector<std::string> parts = splitText(item, ':');
    if (parts.size() != 2 || !isDecimal(parts[0]) || !isDecimal(parts[1])) continue;
    int percent = CommonFunction::ConvertInt(parts[1]);
    // Negative weights would make the pick walk past every entry; they weigh nothing.
    if (percent <= 0) continue;
    if (table.total > INT_MAX - percent) continue;
    table.entries.push_back({CommonFunction::ConvertInt(parts[0]), percent});
    table.total += percent;
  }
  return table;
}

int pickDropId(const DropTable& table, BoardRandom& random) {
  const long long r = random.Range(0, table.total);
  // The walk always visits every entry and counts those before the first running sum above the draw: the
  // trip count is the table's size, the same for every refill of a level, where stopping at the drawn entry
  // mispredicts about once a pick. Once a sum exceeded the draw, `before` stays 0 whatever the later weights.
  // The sum is wide so that weights past the picked entry cannot overflow it.
  const std::size_t count = table.entries.size();
  std::size_t picked = 0;
  std::size_t before = 1;
  long long sum = 0;
  for (const dropPercent& entry : table.entries) {
    sum += entry.drop_percent;
    before &= static_cast<std::size_t>(sum <= r);
    picked += before;
  }
  if (picked == count) return random.Range(kFirstColour, kColourEnd);
  const int id = table.entries[picked].g_id;
  return id == 0 ? random.Range(kFirstColour, kColourEnd) : id;
}

int pickDropIdExcept(const DropTable& table, int excluded, BoardRandom& random) {
  int total = 0;
  for (const dropPercent& entry : table.entries)
    if (entry.g_id != excluded) total += entry.drop_percent;
  int a = random.Range(0, total);
  int sum = 0;
  for (const dropPercent& entry : table.entries) {
    if (entry.g_id == excluded) continue;
    sum += entry.drop_percent;
    if (sum >= a) return entry.g_id == 0 ? random.Range(kFirstColour, kColourEnd) : entry.g_id;
  }
  return random.Range(kFirstColour, kColourEnd);
}

}  // namespace board
