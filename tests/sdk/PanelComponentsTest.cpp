/*
 * Checks two small UI helpers on objects built by hand: the component that greys a whole subtree,
 * and the reward icon animation, which is followed by advancing time and reading position, scale
 * and alpha.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/CommFun.h"
#include "sdk/ui/SmallComponents.h"
#include "tests/sdk/support/PanelFixture.h"

namespace {

class PanelComponents : public sdktest::PanelFixture {};

TEST_F(PanelComponents, GreyReachesEveryImageAndTextBelowInactiveOnesIncluded) {
  engine::SceneObject& top = engine::createObject("Row", root());
  UIGray& gray = top.addComponent<UIGray>();
  ui::Image& icon = engine::createObject("Icon", &top).addComponent<ui::Image>();
  engine::SceneObject& hiddenLabel = engine::createObject("Label", &top);
  ui::Text& text = hiddenLabel.addComponent<ui::Text>();
  hiddenLabel.setActive(false);
  gray.setIsGray(true);
  EXPECT_TRUE(icon.gray());
  EXPECT_TRUE(text.gray());
  // Clearing one icon by hand works as a probe: if the repeated setIsGray(true) walked the tree
  // again, the icon would turn grey.
  icon.setGray(false);
  gray.setIsGray(true);  // the same value: nothing changes
  EXPECT_FALSE(icon.gray());
  gray.setIsGray(false);
  EXPECT_FALSE(text.gray());
}

TEST_F(PanelComponents, ARewardIconHopsSquashesFliesToItsTargetAndVanishes) {
  engine::SceneObject& icon = engine::createObject("Coin", root());
  ui::CanvasGroup& group = icon.addComponent<ui::CanvasGroup>();
  // Alpha and scale start at values the animation must overwrite, so the checks right after the
  // call prove the reset to 1.
  group.alpha = 0.3f;
  icon.transform().setLocalScale({0, 0, 1});
  CommFun::SingleReceiveItemAni(&icon, {10, 20, 0}, {300, 500, 0}, 5, 2);
  EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1);
  EXPECT_EQ(group.alpha, 1);
  EXPECT_EQ(icon.transform().localPosition().x, 10);
  // The parts add up to 0.88 s, by which time the icon is at its target. Fading and shrinking are
  // checked 0.1 s later.
  seconds(0.12 + 0.06 + 0.06 + 0.24 + 0.24 + 0.16);  // at most: wait, hop, squash, pause, flight
  EXPECT_NEAR(icon.transform().localPosition().x, 300, 0.01);
  EXPECT_NEAR(icon.transform().localPosition().y, 500, 0.01);
  seconds(0.1);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_EQ(icon.transform().localScale().x, 0);
  CommFun::SingleReceiveItemAni(nullptr, {}, {}, 1, 0);  // nothing
}

}  // namespace
