// The clips the screens play by catalogue id are shipped, each long enough to be seen.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/motion/MotionAssets.h"

TEST(ShippedClips, EveryClipTheScreensPlayIsThere) {
  engine::reset();
  for (const char* id : {"collectionFX_ani", "guoguanxingxing_donghua1_ani", "guoguanxingxing_donghua2_ani",
                         "guoguanxingxing_donghua3_ani"}) {
    SCOPED_TRACE(id);
    const auto clip = motion::loadClip(id);
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length, 0.1f);
  }
}
