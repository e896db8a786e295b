#include <gtest/gtest.h>

#include "board/model/BoardFit.h"

namespace {

TEST(BoardFit, ShrinksToTheFrameAndCentres) {
  struct Case {
    float frameWidth, frameHeight;
    int width, height;
    float scale, x, y;
  };
  // Frame from y = 400 down to y = -300: the middle is at 50.
  const Case cases[] = {
      {720, 700, 9, 9, 1, -315, 50 - 315},               // 630 x 630 fits: scale stays 1
      {315, 700, 9, 9, 0.5f, -157.5f, 50 - 157.5f},      // half as wide as the board
      {720, 315, 9, 9, 0.5f, -157.5f, 50 - 157.5f},      // half as tall
      {720, 700, 8, 7, 1, -280, 50 - (140 + 210 + 35)},  // even width, odd height
      {720, 700, 0, 0, 1, 0, 50 - 630},                  // no tiles: the scale is kept
  };
  for (const Case& c : cases) {
    board::BoardFit fit = board::fitBoard(1, c.frameWidth, c.frameHeight, 400, -300, c.width, c.height);
    EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(fit.localPosition.x, c.x) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(fit.localPosition.y, c.y) << c.width << "x" << c.height;
  }
  EXPECT_FLOAT_EQ(board::fitBoard(0.8f, 2000, 2000, 0, 0, 9, 9).scale, 0.8f) << "the scale never grows";
}

}  // namespace
