// The input surface over the board, fed with pointer events: what reaches the board and what lies beneath.
#include <gtest/gtest.h>

#include "board/GameControll.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/boot/LayerControl.h"
#include "screens/hud/sliderGame.h"
#include "tests/screens/hud/HudFixture.h"

namespace {

using hudtest::HudScene;

// One call of the surface's `boardInput`, with the fields in the order of its arguments. A drag
// has both `press` and `release` false.
struct Sent {
  bool press;
  engine::Vec2 point;
  bool doubleClick;
  bool release;
};

// Shows the HUD and records what the input surface forwards, in place of the board's own handler.
// Two clickable objects lie under the surface to show which of them gets a click that is passed
// on.
class BoardInput : public HudScene {
 protected:
  void SetUp() override {
    HudScene::SetUp();
    showHud();
    engine::SceneObject* surfaceObject = GameControll::instance()->object().find("BoardInput");
    ASSERT_NE(surfaceObject, nullptr);
    surface = surfaceObject->getComponent<screens::sliderGame>();
    ASSERT_NE(surface, nullptr);
    surface->boardInput = [this](bool press, engine::Vec2 p, bool doubleClick, bool release) {
      sent.push_back({press, p, doubleClick, release});
    };
    beneath = &clickable("Beneath");
    mask = &clickable("MaskImg");
  }
  void TearDown() override {
    // The counter is static and would carry over into the next test. The call with an argument
    // adds to it, so adding the negated value brings it back to zero.
    GameControll::GameMovingCount(-GameControll::GameMovingCount());
    HudScene::TearDown();
  }
  // An object under the board that counts the clicks it gets.
  engine::SceneObject& clickable(const char* name) {
    engine::SceneObject& o = engine::createObject(name, LayerControl::GridGround.get());
    // The first sibling lies beneath the others, so the input surface meets the pointer before
    // this object does.
    o.transform().setSiblingIndex(0);
    o.addComponent<ui::RectTransform>().setSizeDelta({720, 1280});
    o.addComponent<ui::Image>().setRaycastTarget(true);
    auto& trigger = o.addComponent<ui::EventTrigger>();
    // A reference into a std::map stays valid when other names are inserted later, so the handler
    // may keep it.
    int& count = clicks[name];
    trigger.pointerClick.add([&count](ui::PointerEventData&) { ++count; });
    return o;
  }
  // The screen point of a board-local point.
  engine::Vec2 screenOf(engine::Vec3 boardLocal) {
    const engine::Vec3 world = surface->transform().transformPoint(boardLocal);
    return {world.x, world.y};
  }
  // `cell` gives the screen point to feed in and `local` the board point expected to come out for
  // the same cell. Comparing the two sides proves the conversion done by the surface.
  engine::Vec2 cell(int x, int y) { return screenOf(GameControll::getPositionByPoint(x, y, 0)); }
  static engine::Vec2 local(int x, int y) {
    const engine::Vec3 p = GameControll::getPositionByPoint(x, y, 0);
    return {p.x, p.y};
  }
  void press(engine::Vec2 at) {
    ui::EventSystem::pointerDown(at);
    frames(1);
  }
  void drag(engine::Vec2 to) {
    ui::EventSystem::pointerMove(to);
    frames(1);
  }
  void release(engine::Vec2 at) {
    ui::EventSystem::pointerUp(at);
    frames(1);
  }
  static void expectSent(const Sent& s, bool press, engine::Vec2 point, bool releaseFlag) {
    EXPECT_EQ(s.press, press);
    EXPECT_NEAR(s.point.x, point.x, 0.01f);
    EXPECT_NEAR(s.point.y, point.y, 0.01f);
    // No case in this file expects a double click, so the flag is checked here for all of them.
    EXPECT_FALSE(s.doubleClick);
    EXPECT_EQ(s.release, releaseFlag);
  }

  screens::sliderGame* surface = nullptr;
  engine::SceneObject* beneath = nullptr;
  engine::SceneObject* mask = nullptr;
  std::map<std::string, int> clicks;
  std::vector<Sent> sent;
};

TEST_F(BoardInput, APressDragAndReleaseOnAQuietBoardReachTheBoardInItsOwnCoordinates) {
  press(cell(3, 4));
  // A move to the neighbouring cell arrives as a call with neither flag set, still in board
  // coordinates.
  drag(cell(4, 4));
  release(cell(4, 4));
  ASSERT_EQ(sent.size(), 3u);
  expectSent(sent[0], true, local(3, 4), false);
  expectSent(sent[1], false, local(4, 4), false);
  expectSent(sent[2], false, local(4, 4), true);
  EXPECT_EQ(clicks["Beneath"], 1) << "the press passed the click on";
}

TEST_F(BoardInput, APressWhilePiecesFallReachesWhatLiesBeneathButNotTheBoard) {
  // One piece counts as moving, so the board is no longer quiet.
  GameControll::GameMovingCount(1);
  press(cell(2, 2));
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(clicks["Beneath"], 1);
  // This object covers the same area as the other one, so it is left out on purpose and not missed
  // by position.
  EXPECT_EQ(clicks["MaskImg"], 0) << "never passed on";
  drag(cell(2, 3));
  EXPECT_TRUE(sent.empty()) << "no drag either";
  release(cell(2, 3));
  ASSERT_EQ(sent.size(), 1u) << "a release is always forwarded";
  expectSent(sent[0], false, local(2, 3), true);
}

TEST_F(BoardInput, WithABoosterArmedTheDragIsIgnoredAndTheReleaseIsNoRelease) {
  // With the booster armed two calls remain of the three: the press, and a release whose release
  // flag is false, which looks like a plain move to the board.
  GameControll::instance()->setUserSkill(true, 1);
  press(cell(5, 5));
  drag(cell(5, 6));
  release(cell(5, 6));
  ASSERT_EQ(sent.size(), 2u);
  expectSent(sent[0], true, local(5, 5), false);
  expectSent(sent[1], false, local(5, 6), false);
  EXPECT_EQ(clicks["MaskImg"], 0);
}

TEST_F(BoardInput, APressOutsideTheSurfaceNeverReachesIt) {
  // A point in the corner of the screen, outside the surface's area.
  press({5, 5});
  release({5, 5});
  EXPECT_TRUE(sent.empty());
}

TEST(PointerComponents, UpDownShieldAndSpriteClick) {
  // This test has no fixture, so it resets the engine itself before and after. The handlers are
  // called directly, without the event system.
  engine::reset();
  engine::SceneObject& o = engine::createObject("Button");
  auto& updown = o.addComponent<screens::OnPointerUpDown>();
  int downs = 0, ups = 0;
  updown.DownEvent.add([&downs] { ++downs; });
  updown.UpEvent.add([&ups] { ++ups; });
  ui::PointerEventData data;
  updown.onPointerDown(data);
  updown.onPointerUp(data);
  // A second release without a press still raises the event, since the component does not pair the
  // two.
  updown.onPointerUp(data);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 2);

  auto& sprite = o.addComponent<screens::SpriteClick>();
  sprite.onPointerDown(data);
  EXPECT_FALSE(sprite.isCanclick);
  // A press clears the flag and nothing in the component sets it again here, so the test does it
  // by hand before the second press.
  sprite.isCanclick = true;
  sprite.onPointerDown(data);
  EXPECT_FALSE(sprite.isCanclick);

  engine::SceneObject& shield = engine::createObject("Shield");
  const engine::Handle<engine::SceneObject> handle = &shield;
  shield.addComponent<screens::OnClickShield>().Dur(0.5f);
  // 20 frames are about 0.33 s, short of the 0.5 s duration. The next 20 bring it to about 0.67 s,
  // and the shield has removed itself.
  for (int i = 0; i < 20; ++i) engine::stepFrame(1.0f / 60);
  EXPECT_TRUE(handle.alive());
  for (int i = 0; i < 20; ++i) engine::stepFrame(1.0f / 60);
  EXPECT_FALSE(handle.alive());
  engine::reset();
}

}  // namespace
