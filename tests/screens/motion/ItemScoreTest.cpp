/*
 * Plays one score pop-up through its whole life and then a second time on the same object, as a
 * pool would. The label is wired by hand and starts with a tint and scale that init must replace:
 * white, alpha 0, scale 0.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "screens/motion/ItemScore.h"
#include "tests/screens/motion/MotionFixture.h"

namespace {

using ItemScorePopUp = MotionTest;

TEST_F(ItemScorePopUp, FadesAndGrowsInThenFadesOutFromPointEightSeconds) {
  auto& popUp = engine::createObject("ItemScore(Clone)");
  auto& label = engine::createObject("Score", &popUp).addComponent<ui::Text>();
  auto& score = popUp.addComponent<ItemScore>();
  score.scoreText = &label;
  label.setColor({255, 0, 0, 255});
  label.transform().setLocalScale({3, 3, 3});

  score.init(1250);
  EXPECT_EQ(label.text(), "1250");
  EXPECT_EQ(label.color(), (media::Color{255, 255, 255, 0}));
  EXPECT_EQ(label.transform().localScale().x, 0);
  runFor(0.35f);
  EXPECT_EQ(label.color().a, 255);
  EXPECT_FLOAT_EQ(label.transform().localScale().x, 0.55f);
  // 0.75 s after init, just short of the fade-out. The next 0.4 s end at 1.15 s, when the fade
  // must be over while the scale keeps its 0.55.
  runFor(0.4f);
  EXPECT_EQ(label.color().a, 255) << "shown until 0.8 s";
  runFor(0.4f);
  EXPECT_EQ(label.color().a, 0);
  EXPECT_FLOAT_EQ(label.transform().localScale().x, 0.55f);

  score.init(7);  // a pooled pop-up plays again from the start
  EXPECT_EQ(label.text(), "7");
  EXPECT_EQ(label.color().a, 0);
  runFor(0.35f);
  EXPECT_EQ(label.color().a, 255);
}

}  // namespace
