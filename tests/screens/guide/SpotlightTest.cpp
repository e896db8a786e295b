// The spotlight masks on a 720 x 1280 canvas: the hole's shrink, the touch filter and the step manager.
#include <gtest/gtest.h>

#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiLayer.h"
#include "screens/guide/GuidanceEventPenetrate.h"
#include "screens/guide/GuideRules.h"
#include "screens/guide/Spotlights.h"
#include "tests/screens/support/ScreensFixture.h"

namespace {

// Height over width is 1.78 and 2.22 in the cases that keep scale 1, and 1.67 and 1.70 in those
// that get 0.8. A width of zero has no usable ratio and gives 1. The results are compared exactly,
// so the function must return these very constants.
TEST(GuideTip, KeepsItsSizeOnTallScreensAndShrinksOnShortOnes) {
  struct Case {
    int width, height;
    float scale;
  };
  for (Case c : {Case{1080, 1920, 1.0f}, Case{1080, 1800, 0.8f}, Case{1000, 1700, 0.8f}, Case{1080, 2400, 1.0f},
                 Case{0, 1920, 1.0f}})
    EXPECT_EQ(screens::guideTipScale(c.width, c.height), c.scale) << c.width << " x " << c.height;
}

// Builds a full-screen canvas with two target images that do not overlap: `first` is 100 x 80
// around (100, 200) and `second` is 60 x 60 around (-200, -300). The expected numbers in the tests
// follow from these values and from the half canvas of 360 x 640, so changing a position or size
// here means working them out again.
class SpotlightTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // The UI is taken down and installed again around the size change, so that it starts with the
    // 720 x 1280 screen.
    ui::uninstallUi();
    ui::setScreenSize(720, 1280);
    ui::installUi();
    canvas = &engine::createObject("Canvas");
    canvas->addComponent<ui::Canvas>();
    canvas->addComponent<ui::RectTransform>().stretchToParent();
    first = &targetAt({100, 200}, {100, 80});
    second = &targetAt({-200, -300}, {60, 60});
  }
  void TearDown() override {
    ScreensTest::TearDown();
    ui::uninstallUi();
  }
  // The position is the target's offset from the canvas centre. The scene owns the returned image,
  // so the reference is good only while the object lives.
  ui::Image& targetAt(engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& o = engine::createObject("Target", canvas);
    auto& rect = o.addComponent<ui::RectTransform>();
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(position);
    return o.addComponent<ui::Image>();
  }
  // The screen point of a canvas point (the canvas fills the 720 x 1280 screen, centred).
  static engine::Vec2 screenAt(engine::Vec2 canvasPoint) { return {canvasPoint.x + 360, canvasPoint.y + 640}; }

  engine::SceneObject* canvas = nullptr;
  ui::Image* first = nullptr;
  ui::Image* second = nullptr;
};

TEST_F(SpotlightTest, TheBoxHoleStartsAsLargeAsTheCanvasAndShrinksOntoItsTarget) {
  engine::SceneObject* mask = engine::instantiate("screens/guide/RectGuidance_Panel", canvas);
  ASSERT_NE(mask, nullptr);
  // One frame lets the instantiated components start before Init is called on them.
  frames(1);
  RectGuidance& spotlight = *mask->getComponent<RectGuidance>();
  spotlight.Init(*first);
  const ui::Material& material = *mask->getComponent<ui::Material>();
  const ui::Vec4 center = material.getVector("_Center");
  // The centre is in canvas coordinates, measured from the middle of the canvas, and not in screen
  // points.
  EXPECT_NEAR(center[0], 100, 0.01f);
  EXPECT_NEAR(center[1], 200, 0.01f);
  // The farthest canvas corner from (100, 200), in x from the even corners and in y from the odd ones.
  EXPECT_NEAR(material.getFloat("_SliderX"), std::hypot(460.0f, 840.0f), 0.1f);
  // From x = 100 the right edge is 360 - 100 = 260 away and the left one 460. From y = 200 the
  // bottom edge is 840 away. That gives about 879 here and about 958 for the x slider.
  EXPECT_NEAR(material.getFloat("_SliderY"), std::hypot(260.0f, 840.0f), 0.1f);
  // The final hole is given as half extents, so the 100 x 80 target gives 50 and 40.
  EXPECT_EQ(spotlight.targetOffsetX, 50);
  EXPECT_EQ(spotlight.targetOffsetY, 40);

  float previous = material.getFloat("_SliderX");
  for (int i = 0; i < 30; ++i) {
    frames(1);
    // Equal values are allowed, since a frame need not change the slider. What must not happen is
    // that the hole grows again.
    EXPECT_LE(material.getFloat("_SliderX"), previous);
    previous = material.getFloat("_SliderX");
  }
  // By now the shrink has come close to its end value. The checks allow half a unit because it
  // need not land exactly.
  runFor(3);
  EXPECT_NEAR(material.getFloat("_SliderX"), 50, 0.5f);
  EXPECT_NEAR(material.getFloat("_SliderY"), 40, 0.5f);
  // What the cover draws follows the material.
  const auto hole = mask->getComponent<ui::HoleMask>()->shownBox();
  ASSERT_TRUE(hole.has_value());
  EXPECT_NEAR(hole->halfExtents.x, 50, 0.5f);
}

TEST_F(SpotlightTest, TheCircleStartsFromTheFarthestCornerAndShrinksToHalfTheDiagonal) {
  // This mask is put together by hand and not from a template. The rect and the material are added
  // before the guidance component that works with them.
  engine::SceneObject& mask = engine::createObject("Circle", canvas);
  mask.addComponent<ui::RectTransform>().stretchToParent();
  auto& material = mask.addComponent<ui::Material>();
  auto& circle = mask.addComponent<CircleGuidance>();
  circle.Init(*second);
  // The target's centre is (-200, -300), so the farthest corner is (360, 640): 560 away in x and
  // 940 in y, about 1094 in all.
  EXPECT_NEAR(material.getFloat("_Slider"), std::hypot(560.0f, 940.0f), 0.1f);
  runFor(3);
  // Half the diagonal of the 60 x 60 target is about 42.4, so the circle ends around the whole
  // square.
  EXPECT_NEAR(material.getFloat("_Slider"), std::hypot(60.0f, 60.0f) / 2, 0.5f);
}

TEST_F(SpotlightTest, OnlyATouchInsideEveryTargetPassesThroughTheMask) {
  engine::SceneObject* mask = engine::instantiate("screens/guide/RectGuidance_Panel", canvas);
  ASSERT_NE(mask, nullptr);
  frames(1);
  const ui::HoleMask& cover = *mask->getComponent<ui::HoleMask>();
  GuidanceEventPenetrate& filter = *mask->getComponent<GuidanceEventPenetrate>();
  // The points become (460, 840) and (530, 840) on the screen. The second is 70 to the right of
  // the target's centre, beyond its half width of 50.
  const engine::Vec2 inside = screenAt({100, 200}), beside = screenAt({170, 200});
  EXPECT_TRUE(cover.hitTest(inside)) << "without a target the mask takes every touch";

  // Init also hands the target to the touch filter, as the test makes no call on the filter
  // itself. A false hit test means that the mask lets the touch through.
  mask->getComponent<RectGuidance>()->Init(*first);
  EXPECT_FALSE(cover.hitTest(inside));
  EXPECT_TRUE(cover.hitTest(beside));

  // Targets add up and do not replace each other. The first spans x from 50 to 150 and the second
  // from -230 to -170, so a point inside one is outside the other.
  filter.SetTargetImageByList(*second);  // inside both is needed now; no point is
  EXPECT_TRUE(cover.hitTest(inside));
  // With an empty list the mask is back to its first state and takes the touch, even over the
  // earlier target.
  filter.clearnImageList();
  EXPECT_TRUE(cover.hitTest(inside));
}

TEST_F(SpotlightTest, NextWalksTheStepsOnceAndChangesNothingAfterTheLast) {
  engine::SceneObject& holder = engine::createObject("Guide", canvas);
  holder.addComponent<ui::RectTransform>().stretchToParent();
  GuideManagers& guide = holder.addComponent<GuideManagers>();
  // Two steps with one target object each.
  guide.guideList = {{&first->object()}, {&second->object()}};
  // The first call creates the mask. Later calls give the same mask a new target.
  guide.Next();
  ASSERT_TRUE(guide.maskPrefabs.alive());
  RectGuidance& spotlight = *guide.maskPrefabs->getComponent<RectGuidance>();
  EXPECT_EQ(spotlight.target.get(), first);
  guide.Next();
  EXPECT_EQ(spotlight.target.get(), second);
  const engine::Handle<engine::SceneObject> mask = guide.maskPrefabs;
  // Both calls come after the last step. The index stays at 2, the number of steps, and the mask
  // keeps its last target.
  guide.Next();
  guide.Next();
  EXPECT_EQ(guide.currentIndex, 2);
  EXPECT_EQ(spotlight.target.get(), second);
  EXPECT_EQ(guide.maskPrefabs.get(), mask.get());
  // One child proves that no step created a second mask beside the first.
  EXPECT_EQ(holder.transform().childCount(), 1u);
}

}  // namespace
