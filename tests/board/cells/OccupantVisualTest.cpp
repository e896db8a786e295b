/*
 * Drives a real board through levels and simulated time and checks what its occupants look like:
 * skeleton animation and skin, clip, scale, rotation and position. The BoardScene tests share the
 * fixture's board, pick an occupant by cell or by element id, trigger a visual action and step
 * time with frames() or seconds() to sample the result before, during and after it. Because time
 * moves just when a test asks for it, an expectation placed before the first step sees the state
 * that starting the level left behind. Later tests replace the pool that supplies visuals, and the
 * last two check which names may become template files and what the default pool builds from them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "board/cells/BoardVisualPool.h"
#include "board/cells/LegacyClip.h"
#include "board/cells/components/catWindow.h"
#include "board/cells/components/ufo.h"
#include "board/cells/components/useItemSpine.h"
#include "board/cells/gridControll.h"
#include "board/data/gameConstData.h"
#include "board/model/BoardFit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/motion/MotionAssets.h"
#include "platform/motion/MotionComponents.h"
#include "platform/ui/RectTransform.h"
#include "tests/board/support/BoardSceneFixture.h"

namespace {

using boardtest::BoardScene;

// Walks from occupant to spine to skeleton and yields null at the first link that is missing, so a
// test needs a single ASSERT_NE on the result before it reads animation or skin.
motion::SkeletonPlayer* playerOf(gridControll* g) {
  useItemSpine* spine = g ? g->_baseGridSpine() : nullptr;
  motion::SkeletonComponent* sk = spine ? spine->skeleton() : nullptr;
  return sk ? &sk->player() : nullptr;
}

TEST_F(BoardScene, SkeletalElementsStartInTheirOwnState) {
  struct Case {
    int level, id;
  };
  // The level in each case has to contain the element, since firstAnywhere searches the board just
  // started; a level edited to drop its sand would fail at the null check and not at the
  // animation.
  for (Case c : {Case{15, ID_SAND}, Case{15, ID_FROSTING}, Case{9, ID_MANGOSTEAN}}) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(board->StartLevel(c.level));
    gridControll* g = firstAnywhere(c.id);
    ASSERT_NE(g, nullptr);
    motion::SkeletonPlayer* player = playerOf(g);
    ASSERT_NE(player, nullptr);
    if (c.id == ID_MANGOSTEAN) {
      EXPECT_EQ(g->getGridBlood(), 1);
    }
    // The idle track carries the hit points in its name: the mangosteen with 1 hit point must show
    // "haixing1daiji", and an element with 3 would show "haixing3daiji".
    EXPECT_EQ(player->currentAnimation(), "haixing" + std::to_string(g->getGridBlood()) + "daiji");
    EXPECT_TRUE(player->isLooping());
    frames(1);
  }
}

TEST_F(BoardScene, PortalsShowTheirRoleAndFaceTheirDirection) {
  ASSERT_TRUE(board->StartLevel(9));
  int portals = 0;
  // Portals are looked for by scanning all layers and cells, because both ids count and the test
  // must see each portal of the level, not just the first match.
  for (int layer = 0; layer < kGridLayerCount; ++layer)
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) {
        gridControll* g = board->getMapGridData({x, y}, layer);
        if (!g || (g->info().m_Id != ID_TRANSFERGATE && g->info().m_Id != ID_TRANSFERGATE2)) continue;
        ++portals;
        motion::SkeletonPlayer* player = playerOf(g);
        ASSERT_NE(player, nullptr);
        // The skin follows the role stored in m_ngongneng and not the element id: 1 gives "jin",
        // any other value gives "chu".
        EXPECT_EQ(player->skin(), g->info().m_ngongneng == 1 ? "jin" : "chu");
        EXPECT_EQ(player->currentAnimation(), "animation");
        // Indexed by gridDerction, so 0 turns the visual by 180 degrees, 1 by 90, 2 leaves it at 0
        // and 3 turns it by -90.
        const float degrees[] = {180, 90, 0, -90};
        // Keeps the lookup inside the four entries; a portal with another direction value is still
        // checked for skin and animation, but not for its angle.
        if (g->info().gridDerction >= 0 && g->info().gridDerction < 4) {
          EXPECT_EQ(g->visual()->transform().localRotation(), degrees[g->info().gridDerction]);
        }
      }
  // Without this count the test would pass on a level that holds no portal, as the checks in the
  // loop would never run.
  EXPECT_GT(portals, 0);
}

TEST_F(BoardScene, RiverCellsShowTheirBend) {
  ASSERT_TRUE(board->StartLevel(10));
  // The position in this array is the m_nRoadPicType value, so the order must not change. Types 0
  // and 8 share the skin "shangzhong".
  const char* skins[] = {"shangzhong", "shuzhe", "xiazhong", "shuzhezuo", "xiayou",
                         "shangyou",   "xiazuo", "shangzuo", "shangzhong"};
  int rivers = 0;
  for (int layer = 0; layer < kGridLayerCount; ++layer)
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) {
        gridControll* g = board->getMapGridData({x, y}, layer);
        if (!g || (g->info().m_Id != ID_RIVER && g->info().m_Id != ID_RIVERBOAT)) continue;
        ++rivers;
        motion::SkeletonPlayer* player = playerOf(g);
        ASSERT_NE(player, nullptr);
        int bend = g->info().m_nRoadPicType;
        // Has to stop the test before the next line, because a bend outside 0 to 8 would read past
        // the nine skins.
        ASSERT_TRUE(bend >= 0 && bend <= 8) << bend;
        EXPECT_EQ(player->skin(), skins[bend]);
        EXPECT_EQ(player->currentAnimation(), "zuo");
        EXPECT_TRUE(player->isLooping());
      }
  EXPECT_GT(rivers, 0);
}

TEST_F(BoardScene, TurningByTheDirectionParameter) {
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* g = board->getMapGridData({0, 0}, GRID_CENTER);
  const std::pair<int, float> cases[] = {{0, 180}, {1, 90}, {2, 0}, {3, -90}};
  for (auto [direction, degrees] : cases) {
    // Writing the field alone turns nothing; the visual follows when setRotation reads it.
    g->info().gridDerction = direction;
    g->setRotation();
    EXPECT_EQ(g->visual()->transform().localRotation(), degrees) << direction;
  }
  // The loop ended on direction 3, so the -90 expected below is the angle left over from it.
  // Reordering the cases means changing that expectation too.
  g->info().gridDerction = 7;
  g->setRotation();
  EXPECT_EQ(g->visual()->transform().localRotation(), -90) << "other values leave it";
}

TEST_F(BoardScene, SlimeCoverAppearsThenIdlesWithItsHitPointsSkin) {
  ASSERT_TRUE(board->StartLevel(6));
  gridControll* cover = firstAnywhere(ID_SLIME_TOP);
  ASSERT_NE(cover, nullptr);
  ASSERT_GT(cover->getGridBlood(), 0);
  motion::SkeletonPlayer* player = playerOf(cover);
  ASSERT_NE(player, nullptr);
  // The cover picks its skin by hit points while the animation names stay the same: 2 hit points
  // give "yunibingkuai2" for both "chuxian" and "daiji".
  EXPECT_EQ(player->skin(), "yunibingkuai" + std::to_string(cover->getGridBlood()));
  // Must be read before time advances, as half a second is enough for the appearance to finish and
  // hand over to the looping idle.
  EXPECT_EQ(player->currentAnimation(), "chuxian");
  seconds(0.5f);
  EXPECT_EQ(player->currentAnimation(), "daiji");
  EXPECT_TRUE(player->isLooping());
}

TEST_F(BoardScene, SlimeGrowsIntoView) {
  ASSERT_TRUE(board->StartLevel(6));
  gridControll* slime = firstAnywhere(ID_SLIME);
  ASSERT_NE(slime, nullptr);
  // The slime is already at scale 0 when the level has started, so it never flashes up at full
  // size before growing; after 0.35 seconds it must sit at exactly 1.
  EXPECT_EQ(slime->visual()->transform().localScale().x, 0);
  seconds(0.35f);
  EXPECT_EQ(slime->visual()->transform().localScale().x, 1);
}

TEST_F(BoardScene, HaixingHitAndIdleStatesCallBackOnceAtTheirEnd) {
  ASSERT_TRUE(board->StartLevel(15));
  gridControll* sand = firstAnywhere(ID_SAND);
  ASSERT_NE(sand, nullptr);
  const int hp = sand->getGridBlood();
  motion::SkeletonPlayer* player = playerOf(sand);
  ASSERT_NE(player, nullptr);
  int calls = 0;
  sand->playSpineDownOrRemove(GridspineType::down, [&] { ++calls; });
  // The hit state is named after the hit points before the hit, one more than the occupant has
  // now: with hp 1 the track is "haixing2shouchuang". The idle state further down uses hp itself.
  EXPECT_EQ(player->currentAnimation(), "haixing" + std::to_string(hp + 1) + "shouchuang");
  // Brackets the end of the hit animation: no callback may come by 0.3 seconds, and it must have
  // come by 0.5.
  seconds(0.3f);
  EXPECT_EQ(calls, 0);
  seconds(0.2f);
  EXPECT_EQ(calls, 1);
  // Adding 10 instead of 1 lets the total tell the callbacks apart. One call each gives 11, while
  // a second run of the first would give 12 and a second run of this one 21.
  sand->playSpineDownOrRemove(GridspineType::daiji, [&] { calls += 10; });
  EXPECT_EQ(player->currentAnimation(), "haixing" + std::to_string(hp) + "daiji");
  seconds(1.1f);
  EXPECT_EQ(calls, 11) << "one call per completion, however often the player was started";

  // Counterexample: a colour piece drops the request and its callback with it, so a caller must
  // not wait for a callback from such an occupant.
  gridControll* colour = first(ID1, GRID_CENTER);
  ASSERT_NE(colour, nullptr);
  bool called = false;
  colour->playSpineDownOrRemove(GridspineType::down, [&] { called = true; });
  seconds(0.5f);
  EXPECT_FALSE(called) << "only sand, frosting and mangosteen have these states";
}

TEST_F(BoardScene, HaixingWithoutPlayerStillCallsBack) {
  ASSERT_TRUE(board->StartLevel(15));
  gridControll* sand = firstAnywhere(ID_SAND);
  ASSERT_NE(sand, nullptr);
  sand->recycleMofan();
  bool called = false;
  // No time is advanced before the check, so with the player gone the callback has to run inside
  // this very call; a caller waiting for the removal would otherwise hang.
  sand->playSpineDownOrRemove(GridspineType::remove, [&] { called = true; });
  EXPECT_TRUE(called);
}

TEST_F(BoardScene, LandingBounceEndsTheLastFall) {
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({4, 2}, GRID_CENTER);
  // Takes the piece out of its cell without destroying it, as the same pointer is then moved by
  // hand to the cell {4, 3}.
  board->model().setMapGridData(nullptr, {4, 2}, GRID_CENTER);
  piece->doMoveToPosition({4, 3});
  // doMoveToPosition raises this flag and playDropAni lowers it again, which marks the stretch
  // between the last fall and the landing.
  EXPECT_TRUE(piece->IsMoveLastTime());
  // The fall clip sits on the occupant's own object and the bounce on its visual below, so the
  // test looks up two separate ClipComponents.
  auto* fall = piece->object().getComponent<motion::ClipComponent>();
  ASSERT_NE(fall, nullptr);
  EXPECT_EQ(fall->player().playingName(), "element_fall");
  seconds(0.2f);
  piece->playDropAni();
  EXPECT_FALSE(piece->IsMoveLastTime());
  auto* bounce = piece->visual()->getComponent<motion::ClipComponent>();
  ASSERT_NE(bounce, nullptr);
  EXPECT_EQ(bounce->player().playingName(), "element_bounce");
}

TEST_F(BoardScene, LegacyClipsFollowTheClipsRegisteredMeanwhile) {
  // The board keeps the legacy clips it has loaded; a clip registered anew under the same name is what the
  // next object to play it gets, and an unknown name stays unknown (length 0) until it is registered.
  engine::SceneObject& first = engine::createObject("first");
  const float authored = board::playLegacyClip(first, "element_bounce");
  EXPECT_GT(authored, 0.0f);
  // Held here because the loop registers another clip under this name, and the closing step needs
  // the authored one to put it back.
  std::shared_ptr<const motion::ClipData> original = motion::loadClip("element_bounce");
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(board::playLegacyClip(engine::createObject("unknown"), "no_such_clip_here"), 0.0f);

  struct Case {
    const char* clip;
    float length;
  };
  // The first case replaces a clip the board has already loaded, the second supplies a name that
  // has just been answered with 0, so neither a remembered clip nor a remembered miss may survive
  // a registration.
  for (const Case& c : {Case{"element_bounce", 1.25f}, Case{"no_such_clip_here", 0.75f}}) {
    SCOPED_TRACE(c.clip);
    motion::ClipData changed;
    changed.name = c.clip;
    changed.length = c.length;
    motion::registerClip(c.clip, std::make_shared<const motion::ClipData>(changed));
    engine::SceneObject& next = engine::createObject("next");
    EXPECT_FLOAT_EQ(board::playLegacyClip(next, c.clip), c.length);
    // An object that already holds the clip keeps its own.
    if (std::string_view(c.clip) == "element_bounce") {
      EXPECT_FLOAT_EQ(board::playLegacyClip(first, c.clip), authored);
    }
  }
  // Registering the original again is one more change of the same name, so a new object must go
  // from the 1.25 of the loop back to the authored length.
  motion::registerClip("element_bounce", original);
  EXPECT_FLOAT_EQ(board::playLegacyClip(engine::createObject("again"), "element_bounce"), authored);
}

TEST_F(BoardScene, NewSpecialPulsesThenBreathes) {
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({2, 2}, GRID_CENTER);
  piece->changeToSkill(SKILL_BOOM, 0, false, true);
  piece->playPropAni();
  auto scale = [&] { return piece->visual()->transform().localScale().x; };
  // Samples by total time: the pulse peaks at 0.3 seconds and is back at 1 by 0.4. Breathing then
  // goes down to 0.95 at 0.7, returns to 1, rests there until 1.3 and is down again at 1.6. The
  // steps below add up to these moments, so changing one shifts those after it.
  seconds(0.3f);
  EXPECT_NEAR(scale(), 1.2f, 0.02f);
  seconds(0.1f);
  EXPECT_NEAR(scale(), 1.0f, 0.02f);
  seconds(0.3f);
  EXPECT_NEAR(scale(), 0.95f, 0.02f);
  seconds(0.6f);
  EXPECT_NEAR(scale(), 1.0f, 0.02f);
  seconds(0.3f);
  EXPECT_NEAR(scale(), 0.95f, 0.02f) << "the breathing loops";
  // Called while the breathing is at its low point; reaching 1.2 after another 0.3 seconds shows
  // that the old loop no longer pulls on the scale.
  piece->playPropAni();
  seconds(0.3f);
  EXPECT_NEAR(scale(), 1.2f, 0.03f) << "a new pulse replaces the running one";
}

TEST_F(BoardScene, MouseHoleLightCallsBackAfterItsSequence) {
  ASSERT_TRUE(board->StartLevel(11));
  gridControll* hole = firstAnywhere(ID_MOUSE_HOLE);
  ASSERT_NE(hole, nullptr);
  ASSERT_NE(hole->_ufo(), nullptr);
  engine::SceneObject* light = hole->_ufo()->lightImg.get();
  ASSERT_NE(light, nullptr);
  bool done = false;
  hole->playUfoAnimation([&] { done = true; });
  // At this point the light is fully stretched in y and the sequence still runs; 0.55 seconds
  // later, at 1.05, it has closed to 0 and the callback has fired.
  seconds(0.5f);
  EXPECT_NEAR(light->transform().localScale().y, 1, 0.02f);
  EXPECT_FALSE(done);
  seconds(0.55f);
  EXPECT_NEAR(light->transform().localScale().y, 0, 0.02f);
  EXPECT_TRUE(done);

  gridControll* colour = first(ID1, GRID_CENTER);
  bool called = false;
  colour->playUfoAnimation([&] { called = true; });
  // Waits longer than the 1.05 seconds the full sequence was given above, so a callback that
  // merely came late would be noticed too.
  seconds(1.1f);
  EXPECT_FALSE(called) << "nothing without the light";
}

TEST_F(BoardScene, CatWindowShutsAndOpens) {
  ASSERT_TRUE(board->StartLevel(14));
  gridControll* window = firstAnywhere(ID_CAT_WINDOW);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->getGridBlood(), 2);
  catWindow* cat = window->_catwindow();
  ASSERT_NE(cat, nullptr);
  engine::SceneObject* image = cat->showImg.get();
  ASSERT_NE(image, nullptr);
  cat->showCloseImg();
  seconds(0.2f);
  // Shutting squeezes the image in x alone. The vectors are compared exactly, so the motion has to
  // land on its end value and not just near it.
  EXPECT_EQ(image->transform().localScale(), (engine::Vec3{0, 1, 1}));
  cat->showImgOpen();
  seconds(0.2f);
  EXPECT_EQ(image->transform().localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(BoardScene, SlideOnTheGridHoldsAMovingUnitUntilItArrives) {
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({3, 3}, GRID_CENTER);
  board->domoveOnGrid(piece, {3, 2});
  // A slide counts as one moving unit from the call until arrival, and willBeClearn keeps the
  // piece from being normal for just as long.
  EXPECT_EQ(GameControll::GameMovingCount(), 1);
  EXPECT_TRUE(piece->info().willBeClearn);
  EXPECT_FALSE(piece->isNormal());
  EXPECT_EQ(board->getMapGridData({3, 3}, GRID_CENTER), piece) << "the entries stay as they are";
  seconds(0.12f);
  EXPECT_EQ(GameControll::GameMovingCount(), 0);
  EXPECT_FALSE(piece->info().willBeClearn);
  EXPECT_EQ(piece->transform().localPosition(), GameControll::getPositionByPoint(3, 2, 0));
  // A null occupant is accepted and must not raise the count, since no arrival would ever lower it
  // again.
  board->domoveOnGrid(nullptr, {0, 0});
  EXPECT_EQ(GameControll::GameMovingCount(), 0);
}

TEST_F(BoardScene, AnOccupantGoneMidSlideGivesItsMovingUnitBack) {
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({5, 5}, GRID_CENTER);
  board->domoveOnGrid(piece, {5, 4});
  // The slide can no longer arrive once its occupant is destroyed, so the unit must be returned
  // another way or the count would stay at 1.
  engine::destroy(piece->object());
  seconds(0.2f);
  EXPECT_EQ(GameControll::GameMovingCount(), 0);
}

TEST_F(BoardScene, BoardFitsItsScreenFrame) {
  engine::SceneObject& scaled = engine::createObject("Scale");
  engine::SceneObject& effects = engine::createObject("Effects");
  engine::SceneObject& frame = engine::createObject("MapFrame");
  engine::SceneObject& top = engine::createObject("Top");
  engine::SceneObject& bottom = engine::createObject("Bottom");
  frame.addComponent<ui::RectTransform>().setSizeDelta({420, 300});
  top.transform().setLocalPosition({0, 400, 0});
  bottom.transform().setLocalPosition({0, -300, 0});
  // The scene objects are hooked up before StartLevel, because the fit is expected to be in place
  // as soon as the level has started.
  board->scaleTran = &scaled;
  board->LayerEffect = &effects;
  board->MapFrame = &frame;
  board->MapFrameTop = &top;
  board->MapFrameBottom = &bottom;
  ASSERT_TRUE(board->StartLevel(1));
  // Level 1 uses all 9 x 9 cells: 630 units wide in a 420 wide frame.
  board::BoardFit fit = board::fitBoard(1, 420, 700, 400, -300, 9, 9);
  // Width decides here: 420 / 630 is about 0.67, while the 700 units between bottom (-300) and top
  // (400) would allow 700 / 630, about 1.11. The frame's own height of 300 plays no part.
  EXPECT_FLOAT_EQ(fit.scale, 420.0f / 630.0f);
  EXPECT_EQ(scaled.transform().localScale(), (engine::Vec3{fit.scale, fit.scale, fit.scale}));
  EXPECT_EQ(scaled.transform().localPosition(), fit.localPosition);
  // The effects layer must get the same scale and offset as the cells, or effects would appear
  // beside the pieces they belong to.
  EXPECT_EQ(effects.transform().localScale(), scaled.transform().localScale());
  EXPECT_EQ(effects.transform().localPosition(), fit.localPosition);
}

// Pools handing out visuals with an "Image" child under a layout box, as the shipped art does.
class ImagePool final : public board::VisualPool {
 public:
  // Each call makes a new object under the given parent; the "Image" child gets a RectTransform
  // because the test reads the size the board sets on it.
  engine::SceneObject* take(std::string_view name, engine::SceneObject& parent) override {
    engine::SceneObject& visual = engine::createObject(std::string(name), &parent);
    engine::SceneObject& image = engine::createObject("Image", &visual);
    image.addComponent<ui::RectTransform>();
    ++taken;
    return &visual;
  }
  void giveBack(std::string_view /*name*/, engine::SceneObject& visual) override {
    ++given;
    engine::destroy(visual);
  }
  int taken = 0, given = 0;
};

TEST_F(BoardScene, FruitVisualsPlaceTheirImageAndAnInstalledPoolIsUsed) {
  ImagePool pool;
  // Installed before the level starts, so that the visuals made for its pieces already come from
  // this pool.
  board::installVisualPool(&pool);
  ASSERT_TRUE(board->StartLevel(1));
  gridControll* piece = board->getMapGridData({1, 1}, GRID_CENTER);
  engine::SceneObject* image = piece->visual()->find("Image");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->transform().localPosition(), (engine::Vec3{0, 2, 0}));
  EXPECT_EQ(image->getComponent<ui::RectTransform>()->sizeDelta().x, 72);
  EXPECT_GT(pool.taken, 0);
  // Starting the level may already have returned visuals, so the check compares with this count
  // and not with zero.
  const int given = pool.given;
  piece->changeToSkill(SKILL_HLINE, 0, false, true);
  EXPECT_EQ(pool.given, given + 1) << "the old visual goes back to the pool it came from";
  board::installVisualPool(nullptr);
}

TEST(BoardVisualNames, OnlyPlainNamesNameATemplateFile) {
  const std::pair<const char*, bool> cases[] = {
      {"FruitItem01_H", true}, {"terrain-up", true}, {"", false},       {"../GridPrefab", false},
      {"visuals/x", false},    {"a b", false},       {"haixing", true}, {"/etc/passwd", false},
  };
  // The accepted names consist of letters, digits, underscores and hyphens. An empty name, a space
  // or a slash disqualifies a name, which keeps a template lookup within its folder.
  for (auto [name, plain] : cases) EXPECT_EQ(board::isPlainVisualName(name), plain) << name;
}

// The stand-in builds a plain name from its template file and any other name as a bare object, also when
// the path the name spells holds a file; the answers follow the template folder when it changes, so the
// engine is never asked for a template the folder does not hold.
TEST(BoardVisualStandIn, BuildsPlainNamesFromTheirTemplatesOnly) {
  engine::reset();
  const std::filesystem::path before = engine::templateRoot();
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "board_visual_stand_in";
  const std::filesystem::path other = root / "other";
  // Clears what an interrupted earlier run may have left, as a stale template would change the
  // answers below.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "board" / "visuals");
  std::filesystem::create_directories(other / "board" / "visuals");
  // The "Image" child is the telltale: an object built from the template has it, a bare object
  // does not.
  const char* tree = R"({"name": "made", "children": [{"name": "Image"}]})";
  std::ofstream(root / "board" / "visuals" / "Known.json") << tree;
  // Lies one folder above the visuals, exactly where "../Escaped" would lead, so the file exists
  // and the name alone must rule it out.
  std::ofstream(root / "board" / "Escaped.json") << tree;
  std::ofstream(other / "board" / "visuals" / "OnlyThere.json") << tree;
  engine::SceneObject& parent = engine::createObject("parent");

  struct Case {
    std::filesystem::path folder;
    const char* name;
    bool fromTemplate;
  };
  // The order matters. Repeats within one folder check a remembered answer, and the moves from
  // root to other and back check that it is dropped: "Known" must be found, then missing, then
  // found again.
  const Case cases[] = {
      {root, "Known", true},      {root, "../Escaped", false}, {root, "Missing", false},
      {root, "Known", true},      {root, "../Escaped", false}, {other, "Known", false},
      {other, "OnlyThere", true}, {root, "OnlyThere", false},  {root, "Known", true},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    engine::setTemplateRoot(c.folder);
    engine::SceneObject* shown = board::visualPool().take(c.name, parent);
    ASSERT_NE(shown, nullptr) << c.name;
    // Holds for both kinds of object: the template calls itself "made", yet the visual has to
    // carry the name it was asked for.
    EXPECT_EQ(shown->name(), c.name);
    EXPECT_EQ(shown->find("Image") != nullptr, c.fromTemplate) << c.folder << " " << c.name;
    board::visualPool().giveBack(c.name, *shown);
    // The capture spans the whole loop, so an error logged in one case also fails the cases after
    // it; the first failure names the culprit.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0) << c.folder << " " << c.name;
  }
  // The template root outlives this test, so it is put back before the temporary folders are
  // deleted.
  engine::setTemplateRoot(before);
  engine::reset();
  std::filesystem::remove_all(root);
}

}  // namespace
