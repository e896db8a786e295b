// The booster buttons below the board: counts, arming, the empty button's video or purchase dialog, clearing.
#include <gtest/gtest.h>

#include "board/GameControll.h"
#include "core/data/LocalData.h"
#include "core/data/UserUtility.h"
#include "core/events/GameEvents.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/boot/GameManager.h"
#include "screens/boot/LayerControl.h"
#include "screens/dialogs/CanvasDead.h"
#include "screens/hud/skillButton.h"
#include "sdk/events/EVENT_KEY.h"
#include "tests/screens/hud/HudFixture.h"

namespace {

using hudtest::HudScene;

class Boosters : public HudScene {
 protected:
  void SetUp() override {
    HudScene::SetUp();
    start();
  }
  // Kept apart from SetUp so that a test can call restart() and then run this again. The switches
  // are set before showHud because the buttons take their first counts from PropCfg when shown.
  // The pointers are fetched anew each time, since those from before a restart are no longer
  // valid.
  void start() {
    sdk->set("PropCfg", "2,1,1,0");
    sdk->set("IsHideVideoIcon", 0);
    UserUtility::Instance()->NowLevel(50);  // every booster unlocked
    showHud();
    ASSERT_TRUE(GameControll::instance()->StartLevel(2));
    // Without this the presses in the tests would be ignored, as ButtonsFollowTheBoardsInputSwitch
    // shows for the same switch when it is off.
    GameControll::instance()->setButtonClick(true);  // the board takes input, as after the level intro
    for (int t = 1; t <= 4; ++t) {
      engine::SceneObject& o = hudChild("Skills/Normal/Skill" + std::to_string(t));
      buttons[t] = o.getComponent<screens::skillButton>();
      objects[t] = &o;
    }
  }
  screens::skillButton& button(int t) { return *buttons[t]; }
  std::string countShown(int t) { return button(t).itemText->text(); }
  bool shown(const engine::Handle<engine::SceneObject>& o) { return o->activeSelf(); }
  engine::SceneObject* parentOf(int t) { return objects[t]->parent(); }
  GameControll& board() { return *GameControll::instance(); }

  // Indexed by booster type, 1 to 4, so slot 0 stays null in both arrays and button(0) must not be
  // called.
  screens::skillButton* buttons[5] = {};
  engine::SceneObject* objects[5] = {};
};

// PropCfg "2,1,1,0" gives the counts in type order. A count above zero shows the number and hides
// the add mark; the zero of type 4 does the opposite.
TEST_F(Boosters, FirstStartShowsThePropCfgCounts) {
  EXPECT_EQ(countShown(1), "2");
  EXPECT_EQ(countShown(2), "1");
  EXPECT_EQ(countShown(3), "1");
  for (int t = 1; t <= 3; ++t) {
    EXPECT_TRUE(button(t).itemText->object().activeSelf()) << t;
    EXPECT_FALSE(shown(button(t).objAddShow)) << t;
    EXPECT_FALSE(shown(button(t).lockObj)) << t;
  }
  EXPECT_FALSE(button(4).itemText->object().activeSelf());
  EXPECT_TRUE(shown(button(4).objAddShow)) << "the bomb shows the add mark";
  // The default of false is what a key never written would give, so true proves that the flag was
  // stored on the first start.
  EXPECT_TRUE(LocalData::GetBool("itemProplock4", false));
  // The buttons publish their world positions by type here, which is where a booster reward's
  // flight finds its target.
  EXPECT_EQ(SkillPosDict()[2], objects[2]->transform().position());
}

// Arming leaves the pressed button under Normal and moves the other three under Lowered, beneath
// the mask. Disarming moves them back. Since the parent changes, code that looks a button up by
// its path fails while a booster is armed; the tests use the pointers kept by start().
TEST_F(Boosters, PressingArmsPressingAgainDisarmsAndASecondTypeTakesOver) {
  engine::SceneObject& normal = hudChild("Skills/Normal");
  engine::SceneObject& lowered = hudChild("Skills/Lowered");
  click(*objects[1]);
  EXPECT_TRUE(button(1).isSelect);
  EXPECT_TRUE(board().isUserSkill);
  EXPECT_EQ(board().itemType, 1);
  EXPECT_EQ(parentOf(1), &normal) << "the armed button stays above the mask";
  for (int t = 2; t <= 4; ++t) EXPECT_EQ(parentOf(t), &lowered) << t;
  EXPECT_TRUE(hudChild("Skills/MaskImg").activeSelf());
  EXPECT_TRUE(hudChild("Drawer/Desc1").activeSelf());
  EXPECT_FALSE(hudChild("Drawer/Desc2").activeSelf());

  click(*objects[1]);
  EXPECT_FALSE(button(1).isSelect);
  EXPECT_FALSE(board().isUserSkill);
  for (int t = 2; t <= 4; ++t) EXPECT_EQ(parentOf(t), &normal) << t;
  EXPECT_FALSE(hudChild("Skills/MaskImg").activeSelf());
  runFor(0.3f);
  // The drawer's resting place is one window height up, taken from the layer at run time, so the
  // check holds for any screen size.
  const float height = LayerControl::LayerWindowUI->getComponent<ui::RectTransform>()->size().y;
  EXPECT_FLOAT_EQ(hudChild("Drawer").transform().localPosition().y, height) << "the drawer slid away";

  click(*objects[1]);
  // One press is enough to change over: the first type is released and the second armed without a
  // disarming press between them.
  click(*objects[2]);
  EXPECT_FALSE(button(1).isSelect);
  EXPECT_TRUE(button(2).isSelect);
  EXPECT_EQ(board().itemType, 2);
  // Arm, disarm, arm and change over make four presses, each with one report and one sound,
  // whatever the press led to.
  EXPECT_EQ(sdk->reportsOf("pb_prop_cl_open").size(), 4u);
  EXPECT_EQ(audio.count("通用点击"), 4);
}

TEST_F(Boosters, AUseTakesOneOffAndIsStored) {
  click(*objects[1]);
  // The event stands for the board having used booster 1, so no real move is needed. The count
  // goes from 2 to 1, is written to storage and the button is released.
  GameEvents::send(GameEvents::refreshItemState, 1);
  EXPECT_EQ(countShown(1), "1");
  EXPECT_EQ(LocalData::GetInt("itemProp1", -1), 1);
  EXPECT_FALSE(button(1).isSelect);
  EXPECT_EQ(countShown(2), "1") << "other types keep theirs";
}

TEST_F(Boosters, EmptyButtonWithVideosPlaysTheBoosterVideoAndGrantsOneOnSuccess) {
  sdk->set("IsOpenVideoAds", 1);
  sdk->set("IsSkipVideoAds", 0);
  // The switches were changed after start() had already shown the buttons. This event makes them
  // refresh, and the video icon is checked after it.
  sdk->send(EVENT_KEY::CLEAR_PROP);
  EXPECT_TRUE(shown(button(4).m_VideoIcon));
  click(*objects[4]);
  ASSERT_EQ(sdk->videos().size(), 1u);
  EXPECT_EQ(static_cast<int>(sdk->videos()[0].from), 10022);
  EXPECT_FALSE(sdk->videos()[0].isNotSkip);
  EXPECT_FALSE(board().isUserSkill);
  // A failed answer must leave the button usable: the count stays 0, and the next press asks for a
  // video again.
  sdk->answerVideo(false);
  EXPECT_EQ(button(4).itemNums, 0) << "a failed video grants nothing";

  click(*objects[4]);
  sdk->answerVideo(true);
  EXPECT_EQ(button(4).itemNums, 1);
  EXPECT_EQ(countShown(4), "1");
  EXPECT_FALSE(shown(button(4).m_VideoIcon));
  EXPECT_EQ(LocalData::GetInt("itemProp4", -1), 1);
}

// The answer can arrive when the button is already destroyed. answerVideo returning true shows
// that a request was still waiting, so its callback has to notice the missing button and neither
// touch it nor store a count.
TEST_F(Boosters, AVideoAnsweredAfterTheButtonWentGrantsNothing) {
  sdk->set("IsOpenVideoAds", 1);
  sdk->set("IsSkipVideoAds", 0);
  click(*objects[4]);
  engine::destroyImmediate(*objects[4]);
  EXPECT_TRUE(sdk->answerVideo(true));
  EXPECT_EQ(LocalData::GetInt("itemProp4", 0), 0);
}

TEST_F(Boosters, EmptyButtonWithoutVideosOpensThePurchaseDialogForItsType) {
  sdk->set("IsOpenVideoAds", 0);
  std::vector<int> opened;
  // openBuyProps() returns a reference to the opener, so the assignment replaces it. The lambda
  // refers to a local vector and must not be called once this test has ended.
  screens::openBuyProps() = [&opened](int type) { opened.push_back(type); };
  click(*objects[4]);
  EXPECT_EQ(opened, std::vector<int>{4});
  EXPECT_TRUE(sdk->videos().empty());
}

// Here the opener is left alone, so the real dialog is created. It must receive type 4 from the
// button, because a type left at the template's own value would sell the wrong booster.
TEST_F(Boosters, ByDefaultTheEmptyButtonOpensThePurchaseDialogWithItsType) {
  sdk->set("IsOpenVideoAds", 0);
  click(*objects[4]);
  screens::CanvasBuyProps* dialog = nullptr;
  for (auto* child : LayerControl::NewUI->transform().children())
    if (auto* found = child->object().getComponent<screens::CanvasBuyProps>()) dialog = found;
  ASSERT_NE(dialog, nullptr) << "the purchase dialog on the pop-up layer";
  EXPECT_EQ(dialog->itemType, 4) << "the button's type, not the template's default";
}

// A stored zero has to differ from a count that was never stored. If the keys were merely removed,
// the second start would fall back to PropCfg and show 2, 1 and 1 again. Reading with a default of
// -1 makes the same distinction.
TEST_F(Boosters, ClearPropZeroesEveryCountAndTheZerosSurviveARestart) {
  sdk->send(EVENT_KEY::CLEAR_PROP);
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(LocalData::GetInt("itemProp" + std::to_string(t), -1), 0) << t;
    EXPECT_TRUE(shown(button(t).objAddShow)) << t;
  }
  restart();
  start();
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(button(t).itemNums, 0) << "not the PropCfg default again: " << t;
}

TEST_F(Boosters, ButtonsFollowTheBoardsInputSwitch) {
  GameEvents::send(GameEvents::skillBtnCanClick, 0);
  click(*objects[1]);
  EXPECT_FALSE(button(1).isSelect);
  GameEvents::send(GameEvents::skillBtnCanClick, 1);
  click(*objects[1]);
  EXPECT_TRUE(button(1).isSelect);
  // The cancel event carries no type: it releases whichever button is armed and takes the mask
  // away too.
  GameEvents::send(GameEvents::cancelItemCheck);
  EXPECT_FALSE(button(1).isSelect);
  EXPECT_FALSE(hudChild("Skills/MaskImg").activeSelf());
}

}  // namespace
