#include "platform/ui/CanvasScaler.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(CanvasScaler, ScaleFactorForScreenSizes) {
  struct Case {
    float screenW, screenH, match, expected;
  };
  const Case cases[] = {
      {720, 1280, 0, 1.0f},                                      // the reference itself
      {1080, 1920, 1, 1.5f},                                     // 9:16, following the height
      {1080, 2400, 0, 1.5f},                                     // tall phone, following the width
      {1080, 2400, 1, 1.875f},                                   // the same phone following the height
      {1440, 2560, 0.5f, 2.0f}, {720, 2560, 0.5f, 1.41421356f},  // halfway on the log scale: sqrt(1 * 2)
      {360, 640, 0, 0.5f},      {1920, 1080, 1, 0.84375f},       // landscape desktop window
      {1080, 2400, -3, 1.5f},                                    // match is kept within 0..1
      {1080, 2400, 7, 1.875f},  {0, 1280, 0, 1.0f},              // no screen yet
  };
  const CanvasScaler base{720, 1280, 0};
  for (const Case& c : cases) {
    CanvasScaler scaler = base;
    scaler.match = c.match;
    EXPECT_NEAR(scaler.scaleFactor(c.screenW, c.screenH), c.expected, 1e-5f)
        << c.screenW << "x" << c.screenH << " match " << c.match;
  }
}

TEST(CanvasScaler, ReferenceDividedByTheFactorMapsOneUnitToOnePixelOverTheFactor) {
  // With the reference replaced by screen / factor, the factor of the new reference is 1 times the old one.
  const CanvasScaler scaler{720, 1280, 0};
  const float factor = scaler.scaleFactor(1080, 2400);
  const CanvasScaler adapted{1080 / factor, 2400 / factor, 0};
  EXPECT_NEAR(adapted.referenceWidth, 720, 1e-3f);
  EXPECT_NEAR(adapted.referenceHeight, 1600, 1e-3f);
  EXPECT_NEAR(adapted.scaleFactor(1080, 2400), factor, 1e-5f);
}

}  // namespace
}  // namespace ui
