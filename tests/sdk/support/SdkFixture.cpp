#include "tests/sdk/support/SdkFixture.h"

#include "core/data/SharedPrefStore.h"
#include "platform/engine/Frame.h"
#include "platform/engine/World.h"
#include "sdk/settings/SdkSettings.h"
#include "tests/sdk/support/TestSettings.h"

namespace sdktest {

void SdkFixture::SetUp() {
  engine::reset();
  ASSERT_TRUE(core::openSharedPrefStore(folder / "data"));
  sdk::installSdkSettings(testSettings());
  log = std::make_unique<engine::LogCapture>();
}

void SdkFixture::TearDown() {
  log.reset();
  core::closeSharedPrefStore();
  engine::reset();
}

void SdkFixture::reopenStore() {
  core::closeSharedPrefStore();
  engine::reset();
  ASSERT_TRUE(core::openSharedPrefStore(folder / "data"));
  sdk::installSdkSettings(testSettings());
}

void SdkFixture::frames(int count) {
  for (int i = 0; i < count; ++i) engine::stepFrame(1.0f / 60.0f);
}

}  // namespace sdktest
