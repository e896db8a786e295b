/*
 * Builds single cell components on bare objects, or on a started level where they need real
 * pieces, and checks what they show, when they call back and when their objects go. Time is moved
 * by hand with frames and seconds, so nothing plays or disappears between two checks unless the
 * test lets it. Destroyed objects go when a frame ends; tests therefore run a frame before looking
 * and watch the object through an engine::Handle, which turns false once it is gone.
 */
#include <gtest/gtest.h>

#include <any>

#include "board/cells/BoardVisualPool.h"
#include "board/cells/components/colorJuiceBox.h"
#include "board/cells/components/conjoinedBody.h"
#include "board/cells/components/createMouth.h"
#include "board/cells/components/createMouthControll.h"
#include "board/cells/components/feedingbottle.h"
#include "board/cells/components/fllowIce.h"
#include "board/cells/components/jellyControll.h"
#include "board/cells/components/useItemSpine.h"
#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "platform/engine/Transform.h"
#include "platform/motion/MotionAssets.h"
#include "tests/board/support/BoardSceneFixture.h"

namespace {

using boardtest::BoardScene;

// An object with a skeleton of the board's table and the player over it.
useItemSpine& spineOn(const char* skeleton) {
  // The assets come first because the skeleton is then looked up by its name. The skeleton is set
  // before the useItemSpine is added over it.
  board::ensureBoardVisualAssets();
  engine::SceneObject& object = engine::createObject(std::string(skeleton));
  auto& sk = object.addComponent<motion::SkeletonComponent>();
  EXPECT_TRUE(sk.setSkeleton(skeleton));
  return object.addComponent<useItemSpine>();
}

TEST_F(BoardScene, SpinePlayedToItsEndCallsTheActionAndGoes) {
  useItemSpine& spine = spineOn("lineSpine");
  // A handle can still be asked after the object has been destroyed, where the plain reference
  // would dangle.
  engine::Handle<engine::SceneObject> object = &spine.object();
  int calls = 0;
  spine.playAni(
      "animation", [&] { ++calls; }, false, true);
  // The two waits pin the end of the animation between 0.4 s and 0.5 s: no call after the first,
  // one call after the second.
  seconds(0.4f);
  EXPECT_EQ(calls, 0);
  seconds(0.1f);
  EXPECT_EQ(calls, 1);
  frames(1);
  EXPECT_FALSE(object);
}

TEST_F(BoardScene, SpinePlayedTwiceWithoutDestroyCallsOncePerCompletion) {
  useItemSpine& spine = spineOn("lineSpine");
  int calls = 0;
  // The second request comes while the first is still playing, so the two share one completion and
  // give one call.
  spine.playAniNoDestory("animation", [&] { ++calls; });
  spine.playAniNoDestory("animation", [&] { ++calls; });
  seconds(0.5f);
  EXPECT_EQ(calls, 1);
  // The earlier run has ended by now, so this request starts a new one and earns a call of its
  // own.
  spine.playAniNoDestory("animation", [&] { ++calls; });
  seconds(0.5f);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(engine::Handle<engine::SceneObject>(&spine.object())) << "the object stays";
}

TEST_F(BoardScene, SpineEventsCallTheActionByName) {
  useItemSpine& spine = spineOn("gridElimate");
  int calls = 0;
  // The same request is made twice before the event comes, to show that the action is not
  // registered a second time.
  spine.showAniWithEvent("xiaochu", "other", [&] { ++calls; });
  spine.showAniWithEvent("xiaochu", "other", [&] { ++calls; });
  seconds(0.1f);
  EXPECT_EQ(calls, 0);
  seconds(0.1f);
  EXPECT_EQ(calls, 1) << "the event \"xiaochu\" at 0.15 s, heard once";
}

TEST_F(BoardScene, SkinFreezesTheClearingUntilItIsPlayed) {
  useItemSpine& spine = spineOn("gridElimate");
  // Choosing a skin puts the clearing animation on the player with a time scale of 0, so the piece
  // shows the new skin and stands still.
  spine.setSkin("candy3");
  motion::SkeletonPlayer& player = spine.skeleton()->player();
  EXPECT_EQ(player.currentAnimation(), "xiaochu");
  EXPECT_EQ(player.timeScale(), 0);
  int calls = 0;
  // With the scale at 0 the time that passes here must not carry the animation to its end.
  seconds(0.5f);
  EXPECT_FALSE(player.isComplete());
  spine.playElimateAni([&] { ++calls; });
  EXPECT_EQ(player.timeScale(), 1);
  // The call arrives within 0.2 s of the start, so the half second spent frozen has not been
  // counted.
  seconds(0.2f);
  EXPECT_EQ(calls, 1);
}

TEST_F(BoardScene, JuiceBoxShowsItsColoursAndHandsThemOut) {
  engine::SceneObject& box = engine::createObject("box");
  auto& juice = box.addComponent<colorJuiceBox>();
  EXPECT_EQ(juice.getRandomColorId(), -1) << "an empty box";
  // The slots stand at x = 0, 10 and 20, so a position tells which slot a colour was given.
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& slot = engine::createObject("slot" + std::to_string(i), &box);
    slot.transform().setLocalPosition({10.0f * static_cast<float>(i), 0, 0});
    juice.parentTran.push_back(&slot);
  }
  juice.showGridList({4, 2});
  ASSERT_EQ(juice.colorData.size(), 2u);
  EXPECT_EQ(juice.colorData[0].obj->name(), "juice4");
  // Colours take the slots in list order: 4 gets the first and 2 the second, at x = 10. Asking for
  // 6, which is not in the box, gives the zero vector, the same value as the first slot's
  // position.
  EXPECT_EQ(juice.getObjListPosition(2), (engine::Vec3{10, 0, 0}));
  EXPECT_EQ(juice.getObjListPosition(6), (engine::Vec3{}));
  // The draw is random, so ten of them are checked for being in the box and not for their order.
  for (int i = 0; i < 10; ++i) {
    int id = juice.getRandomColorId();
    EXPECT_TRUE(id == 4 || id == 2) << id;
  }
  juice.hideColorGrid(4);
  // 5 was never shown, so hiding it must change nothing; the single entry left then makes the next
  // draw certain.
  juice.hideColorGrid(5);
  ASSERT_EQ(juice.colorData.size(), 1u);
  EXPECT_EQ(juice.getRandomColorId(), 2);
}

TEST_F(BoardScene, FeedingBottleItemsGoOneByOne) {
  engine::SceneObject& bottle = engine::createObject("bottle");
  auto& feed = bottle.addComponent<feedingbottle>();
  // The items stand at y = 0, 5 and 10, so the position returned tells which one is next.
  std::vector<engine::SceneObject*> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(&engine::createObject("item", &bottle));
    items.back()->transform().setLocalPosition({0, 5.0f * static_cast<float>(i), 0});
    feed.objList.push_back(items.back());
  }
  // With 2 left of three items the first two stay visible and the last is hidden.
  feed.setShowNumsByBlood(2);
  EXPECT_TRUE(items[1]->activeSelf());
  EXPECT_FALSE(items[2]->activeSelf());
  EXPECT_EQ(feed.getObjListPosition(), (engine::Vec3{0, 0, 0}));
  feed.deleteListObjByIndex();
  EXPECT_EQ(feed.getObjListPosition(), (engine::Vec3{0, 5, 0}));
  // One item is already gone, so four more calls go past the end. The index has to stop at 3, the
  // length of the list, and the position then falls back to the zero vector.
  for (int i = 0; i < 4; ++i) feed.deleteListObjByIndex();
  EXPECT_EQ(feed.numId, 3) << "nothing past the last item";
  EXPECT_EQ(feed.getObjListPosition(), (engine::Vec3{}));
}

TEST_F(BoardScene, JellyShowsOnlyPlainPiecesInside) {
  engine::SceneObject& jelly = engine::createObject("jelly");
  engine::SceneObject& image = engine::createObject("Image", &jelly);
  auto& inner = jelly.addComponent<jellyControll>();
  inner.imageObj = &image;
  for (const char* key : {"", "3.2", "7777"}) inner.createTempObj(key);
  EXPECT_EQ(image.transform().childCount(), 0u);
  inner.createTempObj("3");
  ASSERT_EQ(image.transform().childCount(), 1u);
  engine::SceneObject& grid = image.transform().child(0)->object();
  // The piece is not hung directly under the image: a "Grid" object lies between them and carries
  // the visual.
  EXPECT_EQ(grid.name(), "Grid");
  ASSERT_EQ(grid.transform().childCount(), 1u);
  EXPECT_EQ(grid.transform().child(0)->object().name(), "FruitItem03");

  // The key is a position in the element's list of visuals, counted from 1, so "2" gives the
  // second one for ICE.
  EXPECT_EQ(inner.reloveConfigData(ICE, "2"), "ice2");
  EXPECT_EQ(inner.reloveConfigData(ICE, "9"), "ice1") << "past the list: the row's own visual";
  EXPECT_EQ(inner.reloveConfigData(COLORBOX, "2"), "colorbox");
  EXPECT_EQ(inner.reloveConfigData(ICE, "1,2"), "");
}

TEST_F(BoardScene, JellyKeyOfTheOccupantShowsInside) {
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({0, 0}, GRID_CENTER);
  engine::SceneObject& image = engine::createObject("Image", piece->visual());
  // The component has to be on the piece's visual with its image set before setTempKey runs, since
  // the key is shown through it.
  piece->visual()->addComponent<jellyControll>().imageObj = &image;
  piece->setTempKey("0");
  // The key "0" is replaced by a drawn colour, so the test accepts the range ID1 to ID6. std::stoi
  // throws if the stored key is no number, which fails the test as well.
  const int colour = std::stoi(piece->getJellyTempKey());
  EXPECT_TRUE(colour >= ID1 && colour <= ID6) << colour;
  EXPECT_EQ(image.transform().childCount(), 1u);
}

TEST_F(BoardScene, SpawnerPreviewFillsOneSlotPerKey) {
  ASSERT_TRUE(board->StartLevel(1));
  engine::SceneObject& preview = engine::createObject("preview");
  auto& control = preview.addComponent<createMouthControll>();
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject& slot = engine::createObject("slot", &preview);
    // Slots start hidden, so an active one below must have been switched on by addName.
    slot.setActive(false);
    control.tempGoList.push_back(&slot);
  }
  // One call fills one slot, whatever number of pieces its key names: "3-5.2" shows a 3 and a 5
  // together, and the part after the dot adds no child.
  control.addName("3-5.2");
  engine::SceneObject& first = *control.tempGoList[0];
  EXPECT_TRUE(first.activeSelf());
  ASSERT_EQ(first.transform().childCount(), 2u);
  EXPECT_EQ(first.transform().child(0)->object().name(), "FruitItem03");
  EXPECT_EQ(first.transform().child(1)->object().name(), "FruitItem05");
  control.addName("0");
  ASSERT_EQ(control.tempGoList[1]->transform().childCount(), 1u);
  // Both slots are taken, with two children and one child. The third call must neither add to that
  // sum of 3 nor move the index past 2.
  control.addName("4");
  EXPECT_EQ(control.tempGoList[0]->transform().childCount() + control.tempGoList[1]->transform().childCount(), 3u)
      << "every slot used: nothing more is shown";
  EXPECT_EQ(control.indexId, 2);
}

TEST_F(BoardScene, SpawnerMarkRestartsItsEffectOnEveryNewPiece) {
  boardtest::LogCapture log;
  engine::SceneObject& mark = engine::createObject("mark");
  auto& particles = mark.addComponent<motion::ParticleComponent>();
  mark.addComponent<createMouth>();
  GameEvents::send(GameEvents::createMouthNewCreateNewObjeact);
  EXPECT_TRUE(particles.system().isEmitting());
  EXPECT_EQ(std::count(log.debug.begin(), log.debug.end(), "createMouth 生成新的"), 1);
  // A board built again: the old mark goes at the end of the frame in which the new one came.
  engine::SceneObject& next = engine::createObject("next mark");
  auto& nextParticles = next.addComponent<motion::ParticleComponent>();
  // The new mark is added while the old one still exists, so for a moment both are there. Removing
  // the old one must not take away the new one's listening, and the event must not be heard twice.
  next.addComponent<createMouth>();
  engine::destroy(mark);
  frames(1);
  // Stopped by hand so that emitting afterwards proves a restart by the event and not a run left
  // from the beginning.
  nextParticles.stop();
  GameEvents::send(GameEvents::createMouthNewCreateNewObjeact);
  EXPECT_EQ(std::count(log.debug.begin(), log.debug.end(), "createMouth 生成新的"), 2) << "once, by the new mark";
  EXPECT_TRUE(nextParticles.system().isEmitting());
}

TEST_F(BoardScene, IceFollowsItsPieceAndGoesWithIt) {
  engine::SceneObject& piece = engine::createObject("piece");
  engine::SceneObject& holder = engine::createObject("holder");
  engine::SceneObject& ice = engine::createObject("ice");
  auto& follow = holder.addComponent<fllowIce>();
  follow.childTran = &ice;
  follow.setTranform(piece);
  piece.transform().setPosition({30, 40, 0});
  frames(1);
  EXPECT_EQ(ice.transform().position(), (engine::Vec3{30, 40, 0}));
  engine::Handle<engine::SceneObject> iceHandle = &ice;
  engine::destroy(piece);
  // The piece itself goes when the first frame ends, so its follower may need the second to find
  // it gone and remove the ice.
  frames(2);
  EXPECT_FALSE(iceHandle);
}

// Two cells of one element side by side on the bottom layer: the right one joins to its left.
TEST_F(BoardScene, JoiningFrameShowsTheSideOfAMatchingNeighbour) {
  ASSERT_TRUE(board->StartLevel(4));
  // A floor cell whose left neighbour is floor with the same hit points.
  gridControll* floor = nullptr;
  // The level's layout is searched instead of naming a cell. Columns start at 1 because a left
  // neighbour is needed, and both loops stop at the first pair found.
  for (int x = 1; x < 9 && !floor; ++x)
    for (int y = 0; y < 9 && !floor; ++y) {
      gridControll* g = board->getMapGridData({x, y}, GRID_BUTTOM);
      gridControll* l = board->getMapGridData({x - 1, y}, GRID_BUTTOM);
      if (g && l && g->info().m_Id == FLOOR && l->info().m_Id == FLOOR && g->getGridBlood() == l->getGridBlood())
        floor = g;
    }
  ASSERT_NE(floor, nullptr);
  board::Cell cell = floor->info().m_pos;
  gridControll* left = board->getArrountGrid(cell, GRID_LEFT, GRID_BUTTOM);
  gridControll* up = board->getArrountGrid(cell, GRID_UP, GRID_BUTTOM);
  engine::SceneObject& holder = engine::createObject("joins");
  auto& body = holder.addComponent<conjoinedBody>();
  // Adds a hidden joining piece for one side to the list that createConjoined works through, and
  // returns it so that its visibility can be checked.
  auto piece = [&](GRIDDIRECTION d, objType t) {
    engine::SceneObject& o = engine::createObject("piece", &holder);
    o.setActive(false);
    body.listObj.push_back({d, &o, t});
    return &o;
  };
  engine::SceneObject* leftLine = piece(GRID_LEFT, LINE);
  engine::SceneObject* upLine = piece(GRID_UP, LINE);
  // The layer is passed as one more than its index: GRID_BUTTOM + 1 here ends up under
  // layers[GRID_BUTTOM] below.
  body.createConjoined(cell, GRID_BUTTOM + 1, FLOOR, floor->getGridBlood(), true);
  // The expectation is worked out from the board itself. The left side matches by the search
  // above, while the upper one depends on the level and may be null, so the flags are compared
  // with what was found.
  const bool leftMatches = left && left->info().m_Id == FLOOR && left->getGridBlood() == floor->getGridBlood();
  const bool upMatches = up && up->info().m_Id == FLOOR && up->getGridBlood() == floor->getGridBlood();
  EXPECT_EQ(body.left, leftMatches);
  EXPECT_EQ(body.up, upMatches);
  EXPECT_EQ(leftLine->activeSelf(), leftMatches);
  EXPECT_EQ(upLine->activeSelf(), upMatches);
  ASSERT_TRUE(leftMatches);
  EXPECT_EQ(&leftLine->transform().parent()->object(), layers[GRID_BUTTOM]) << "shown under its layer";
  // No piece was listed for the right side with type OUT, so the lookup must give null.
  EXPECT_EQ(body.getconjoinedObj(GRID_RIGHT, OUT), nullptr);
  engine::Handle<engine::SceneObject> kept = leftLine;
  // The list is emptied at once, but the objects need the following frame to go, including those
  // that were moved under the layer.
  body.clearnObj();
  frames(1);
  EXPECT_FALSE(kept);
  EXPECT_TRUE(body.listObj.empty());
}

}  // namespace

namespace {

TEST_F(BoardScene, SpineWithoutSkeletonDataStillCallsBackAndLogsNothing) {
  engine::SceneObject& object = engine::createObject("bare");
  object.addComponent<motion::SkeletonComponent>();
  auto& spine = object.addComponent<useItemSpine>();
  // Capturing starts before the first call on the spine, so an error logged for the missing skin
  // or animation would be counted.
  engine::LogCapture log;
  spine.onlySetSkin("jin");
  int calls = 0;
  spine.playAniNoDestory("animation", [&] { ++calls; });
  // There is no animation to wait for, yet the callback still has to come, and just once, or a
  // caller waiting for it would never go on.
  frames(2);
  EXPECT_EQ(calls, 1) << "an animation the skeleton lacks ends at once";
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

}  // namespace
