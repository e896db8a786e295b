/*
 * Checks app::windowSizeFor against a table of usable areas, from roomy to unmeasurable, comparing
 * the exact size and its ratio.
 */
#include "app/WindowSize.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowSize, FitsTheUsableAreaAtNineBySixteen) {
  struct Case {
    const char* what;
    int usableWidth, usableHeight;
    app::PixelSize expected;
  };
  // The expected sizes are multiples of 9 by 16: a usable height of 1311 leaves 1279 after 32 for
  // the title bar, so 79 steps fit, giving 711 by 1264.
  const Case cases[] = {
      {"a tall display keeps the game's screen", 1080, 1880, {720, 1280}},
      {"exactly room for it under the title bar", 720, 1312, {720, 1280}},
      {"one pixel short shrinks it by one step", 720, 1311, {711, 1264}},
      {"a landscape desktop", 1920, 1040, {567, 1008}},
      {"a narrow area is bound by its width", 500, 2000, {495, 880}},
      {"an unmeasured area", 0, 0, {720, 1280}},
      {"a failed query", -1, -1, {720, 1280}},
      {"no room for one step", 8, 100, {720, 1280}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const app::PixelSize size = app::windowSizeFor(c.usableWidth, c.usableHeight);
    EXPECT_EQ(size, c.expected);
    EXPECT_EQ(size.width * 16, size.height * 9);
  }
}

}  // namespace
