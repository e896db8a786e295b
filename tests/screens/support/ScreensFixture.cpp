/*
 * Gives tests a reset engine with its scheduler object and steps it by hand, so time passes only
 * when a test asks for it.
 */
#include "tests/screens/support/ScreensFixture.h"

#include "core/schedule/DelayFunction.h"
#include "screens/ScreenServices.h"

void ScreensTest::SetUp() {
  engine::reset();
  screens::registerScreenComponentTypes();
  screens::installScreenServices();
  engine::createObject("DelayFunction").addComponent<DelayFunction>();
}

void ScreensTest::TearDown() {
  engine::reset();
}

void ScreensTest::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine::stepFrame(dt);
}

// The slack of 1e-6 keeps rounding in the summed frame times from costing an extra frame.
void ScreensTest::runFor(float seconds, float dt) {
  const double until = engine::time::unscaledTime() + seconds - 1e-6;
  while (engine::time::unscaledTime() < until) engine::stepFrame(dt);
}
