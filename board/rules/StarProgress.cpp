/*
 * Maps a score to a bar target, eases the shown fill towards it and reads the stars off the fill.
 * The target is piecewise linear between the thresholds, and the limits in starsForFill must match
 * the stretch starts in progressForScore.
 */
#include "board/rules/StarProgress.h"

#include <cstddef>

namespace board {

namespace {

int thresholdAt(const std::vector<int>& list, std::size_t index) {
  return index < list.size() ? list[index] : 0;
}

// start + (done / gap) * span, or the stretch's end when the gap is not positive.
float stretch(float start, float span, float done, float gap) {
  if (gap <= 0.0f) return start + span;
  return done / gap * span + start;
}

}  // namespace

float progressForScore(int score, const std::vector<int>& starScoreList) {
  const float s = static_cast<float>(score);
  const float s1 = static_cast<float>(thresholdAt(starScoreList, 0));
  const float s2 = static_cast<float>(thresholdAt(starScoreList, 1));
  const float s3 = static_cast<float>(thresholdAt(starScoreList, 2));
  // Past the last threshold the gap is s3 itself, so the bar reaches 0.65 at twice s3 and goes on
  // growing beyond that.
  if (s > s3) return stretch(0.46f, 0.19f, s - s3, s3);
  // Tested from the highest threshold down. With thresholds 100, 200 and 400, a score of 300 gives
  // 100 / 200 * 0.13 + 0.33 = 0.395.
  if (s > s2) return stretch(0.33f, 0.13f, s - s2, s3 - s2);
  if (s > s1) return stretch(0.22f, 0.11f, s - s1, s2 - s1);
  return stretch(0.0f, 0.22f, s, s1);
}

int starsForFill(double fill) {
  if (fill > 0.46) return 3;
  if (fill > 0.33) return 2;
  if (fill > 0.22) return 1;
  return 0;
}

float nextProgressFill(float fill, float target) {
  if (target <= fill) return fill;
  // From 0 towards 0.5 the first frame adds 0.005; steps shrink with the gap, so the fill
  // approaches its target without overshooting.
  return fill + (target - fill) / 100.0f;
}

}  // namespace board
