#pragma once

#include <vector>

// The progress bar and the stars. The bar marks of the stars stand at 0.22, 0.33 and 0.46; the stars follow
// the animated fill of the bar, so a star is earned when the fill passes its mark.
namespace board {

// The bar's target for score S with thresholds s1, s2, s3 (missing ones count as 0). A stretch of the bar
// whose threshold gap is zero or negative counts as passed: the target is that stretch's end, no division.
float progressForScore(int score, const std::vector<int>& starScoreList);

// The stars for a fill of the bar: a mark must be passed, not just reached.
int starsForFill(double fill);

// One frame of the bar's animation: a hundredth of the remaining gap while the target is above the fill.
float nextProgressFill(float fill, float target);

}  // namespace board
