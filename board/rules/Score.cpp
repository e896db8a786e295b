/*
 * Turns awards into points and keeps the running score. An award is priced from a table by its
 * type and by how often that type was already awarded, then its count goes up and the points join
 * the score. The table is indexed by SCORE_TYPE, so its rows must stay in the order of that enum.
 */
#include "board/rules/Score.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace board {

namespace {

struct AwardRule {
  int base;
  bool risesPerAward;  // +10 per earlier award of the same type in the move
};

constexpr AwardRule kRules[] = {
    {30, true},     // Normal
    {60, true},     // HC_Line
    {60, true},     // HC_Fire
    {100, true},    // HC_Boom
    {100, true},    // HC_Rainbow
    {100, true},    // Use_Line
    {100, true},    // Use_Boom
    {100, true},    // Use_Fire
    {0, false},     // Use_Rainbow
    {100, false},   // Use_Line_Boom
    {100, false},   // Use_Boom_Boom
    {100, true},    // Use_Line_Line
    {3000, false},  // BuShu
};
constexpr int kTypeCount = static_cast<int>(std::size(kRules));

}  // namespace

int scoreForAward(int type, int earlierAwards) {
  if (type < 0 || type >= kTypeCount) return 0;
  const AwardRule& rule = kRules[type];
  if (rule.base == 0) return 0;
  if (!rule.risesPerAward) return rule.base;
  // Two earlier Normal awards make the third worth 30 + 10 * 2 = 50. A negative count is taken as
  // 0, and the 64-bit sum is capped before it is narrowed.
  const std::int64_t points = rule.base + 10LL * std::max(earlierAwards, 0);
  return static_cast<int>(std::min<std::int64_t>(points, INT_MAX));
}

int AddScoreByType(ScoreBook& book, int type) {
  if (type < 0 || type >= kTypeCount) return 0;
  if (book.extraScoreTimesList.size() <= static_cast<std::size_t>(type)) book.extraScoreTimesList.resize(type + 1, 0);
  // Taken after the resize, which could move the elements and leave the reference dangling.
  int& count = book.extraScoreTimesList[type];
  // Priced before the count rises, so the first award of a type earns just its base.
  const int points = scoreForAward(type, count);
  if (points == 0) return 0;
  if (count < INT_MAX) ++count;
  AddScore(book, points);
  return points;
}

void AddScore(ScoreBook& book, int delta) {
  // Widened first, so that neither a large gain nor a large loss can overflow before the clamp.
  const std::int64_t sum = static_cast<std::int64_t>(book.score) + delta;
  book.score = static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT_MAX));
}

}  // namespace board
