/*
 * Checks how effects are lent from pools and taken back, along with two screen-darkening
 * components. The fixture builds a canvas with an effect layer, and manager creates an
 * EffectManager whose pools are filled during its first frame. The tests then use the static play
 * and pool functions, which work on that manager, and look into its pool maps to see what is idle.
 * Played effects come back by themselves as time passes, while plain pool objects have to be
 * handed back by the caller.
 */
#include <nlohmann/json.hpp>

#include "core/resource/LoadManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/Screen.h"
#include "screens/boot/LayerControl.h"
#include "screens/effects/BlackColor.h"
#include "screens/effects/DarkEffect.h"
#include "screens/effects/EffectManager.h"
#include "tests/screens/support/ScreensFixture.h"

namespace {

// An effect manager under a scene with an effect layer; "gridElimate" is a shipped effect template.
class EffectManagerTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    engine::SceneObject& canvas = engine::createObject("Canvas");
    // The canvas stays inactive until LayerControl has its effect layer, so that the component
    // does not come to life with the field still empty.
    canvas.setActive(false);
    canvas.addComponent<ui::Canvas>();
    layer = &engine::createObject("LayerEffect", &canvas);
    canvas.addComponent<LayerControl>().m_LayerEffect = layer;
    canvas.setActive(true);
  }
  // The pool lists are filled in while the object is inactive, because the prewarm on the first
  // frame reads them. A call without arguments gives a manager with empty lists.
  EffectManager& manager(std::vector<EffectManager::defaultEntity> particles = {},
                         std::vector<EffectManager::defaultEntity> plain = {}) {
    engine::SceneObject& object = engine::createObject("EffectManager");
    object.setActive(false);
    EffectManager& m = object.addComponent<EffectManager>();
    m.particlPoolList = std::move(particles);
    m.defaultPoolList = std::move(plain);
    object.setActive(true);
    frames(1);  // start: prewarm
    return m;
  }
  // Counts only effects waiting in the list, not those on screen. An unknown name and an empty
  // list pointer both count as 0, so a test may ask before a pool exists.
  std::size_t idle(const EffectManager& m, const std::string& name) const {
    auto it = m.m_objectPool.find(name);
    return it == m.m_objectPool.end() || !it->second ? 0 : it->second->size();
  }
  engine::SceneObject* layer = nullptr;
};

}  // namespace

// One effect is prewarmed and three are played before the first has returned, so two must be
// created on demand. Those two join the pool as well, which ends up with three where it began with
// one.
TEST_F(EffectManagerTest, ABurstOnAPoolOfOneMakesTheMissingEffectsAndAllReturnToThePool) {
  EffectManager& m = manager({{"gridElimate", 1}});
  ASSERT_EQ(idle(m, "gridElimate"), 1u);
  engine::SceneObject& at = engine::createObject("At");
  // The depth of 5 is there to be dropped: effects are placed at z 0 whatever the source's depth.
  at.transform().setPosition({100, 200, 5});
  std::vector<engine::SceneObject*> played;
  for (int i = 0; i < 3; ++i) {
    played.push_back(EffectManager::PlayEffect("gridElimate", at.transform(), false));
    ASSERT_NE(played.back(), nullptr);
    EXPECT_EQ(played.back()->transform().position(), (engine::Vec3{100, 200, 0}));
    EXPECT_TRUE(played.back()->activeInHierarchy());
    EXPECT_EQ(played.back()->transform().parent(), &layer->transform());
    frames(30);
  }
  EXPECT_EQ(idle(m, "gridElimate"), 0u);
  // Long enough for the effect played last to finish too, so the whole burst is back at once.
  runFor(4.1f);
  EXPECT_EQ(idle(m, "gridElimate"), 3u);
  for (engine::SceneObject* effect : played) EXPECT_FALSE(effect->activeSelf());
}

TEST_F(EffectManagerTest, DestroyedEffectsAtTheHeadOfAListAreSkippedByBothPlays) {
  EffectManager& m = manager({{"gridElimate", 3}});
  std::vector<engine::SceneObject*> idleObjects;
  // Remembers the objects in list order, which lets the test tell a reused effect from a new one.
  for (const auto& handle : *m.m_objectPool.at("gridElimate")) idleObjects.push_back(&handle->object());
  engine::destroyImmediate(*idleObjects[0]);
  engine::SceneObject& at = engine::createObject("At");
  // Entry 0 is destroyed, so the play must pass over it and lend entry 1, the next in line.
  EXPECT_EQ(EffectManager::PlayEffect("gridElimate", at.transform(), false), idleObjects[1]);
  // Entry 1 is out and entry 2 is now destroyed, which leaves nothing usable in the list. The next
  // play has to create an effect instead of returning a dead one.
  engine::destroyImmediate(*idleObjects[2]);
  engine::SceneObject* fresh = EffectManager::PlayEffectByPosition("gridElimate", 1, 2, 3);
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->isDestroyed());
  EXPECT_NE(fresh, idleObjects[2]);
  EXPECT_EQ(fresh->transform().position(), (engine::Vec3{1, 2, 0}));
}

TEST_F(EffectManagerTest, PlainPoolsLendUnderTheEffectRootAndTakeBackInactive) {
  EffectManager& m = manager({}, {{"gridElimate", 1}});
  ASSERT_EQ(m.mGameObjPool.at("gridElimate").size(), 1u);
  engine::SceneObject* pooled = m.mGameObjPool.at("gridElimate")[0].get();
  // Without a parent the object goes under the effect layer; with one, as in the call further
  // down, it goes under that parent.
  engine::SceneObject* taken = EffectManager::getPoolObj("gridElimate", nullptr);
  EXPECT_EQ(taken, pooled);
  EXPECT_TRUE(taken->activeSelf());
  EXPECT_EQ(taken->transform().parent(), &layer->transform());
  engine::SceneObject& parent = engine::createObject("Parent");
  engine::SceneObject* made = EffectManager::getPoolObj("gridElimate", &parent);
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, pooled);
  EXPECT_EQ(made->transform().parent(), &parent.transform());

  EffectManager::addGameObjPool("gridElimate", made);
  // If the same object were listed twice, two later borrowers could be given it at the same time.
  EffectManager::addGameObjPool("gridElimate", made);  // twice: kept once
  EXPECT_FALSE(made->activeSelf());
  EXPECT_EQ(made->transform().parent(), &layer->transform());
  // The one entry is the object just returned; the prewarmed one is still lent out.
  EXPECT_EQ(m.mGameObjPool.at("gridElimate").size(), 1u);
  // Nothing is checked afterwards: the call only has to accept null without failing.
  EffectManager::addGameObjPool("gridElimate", nullptr);
}

TEST_F(EffectManagerTest, UnknownTemplatesGiveNothingAndOneLine) {
  manager();
  // Capturing starts after the manager is set up, so only lines from the two lookups are counted.
  engine::LogCapture log;
  EXPECT_EQ(EffectManager::getPoolObj("no_such_effect", nullptr), nullptr);
  EXPECT_EQ(EffectManager::PlayEffectByPosition("no_such_effect", 0, 0, 0), nullptr);
  // Two failed requests for one name, through different functions, leave a single error line
  // between them.
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}

TEST_F(EffectManagerTest, BlackFadeNeverPassesItsPeakAndEndsWithItsObject) {
  engine::SceneObject& black = engine::createObject("Black");
  ui::Image& image = black.addComponent<ui::Image>();
  image.setColor({0, 0, 0, 0});
  BlackColor& fade = black.addComponent<BlackColor>();
  // The fade destroys its own object when it ends, so the handle is what tells whether the
  // component may still be read.
  engine::Handle<engine::SceneObject> handle = &black;
  fade.playDark();
  float peak = 0;
  // The limit of 3600 frames ends the loop even if the object never goes away; the check after it
  // then fails.
  for (int i = 0; i < 60 * 60 && handle.alive(); ++i) {
    frames(1);
    // Asked again because the frame just run may have destroyed the object, and the fade with it.
    if (handle.alive()) peak = std::max(peak, fade.alpha());
  }
  EXPECT_FALSE(handle.alive());
  EXPECT_FLOAT_EQ(peak, 0.472f);
}

// One target is expressed in two spaces. The effect's own data measures y from the opposite screen
// edge, height minus 1000, while the mask wants the offset from its centre: 400 - 360 = 40 and
// 1000 - 640 = 360.
TEST_F(EffectManagerTest, DarkEffectCutsAHoleAroundEachTargetInTheMasksSpace) {
  engine::SceneObject& cover = engine::createObject("Dark");
  cover.transform().setPosition({360, 640, 0});
  cover.addComponent<ui::HoleMask>();
  DarkEffect& dark = cover.addComponent<DarkEffect>();
  engine::SceneObject& target = engine::createObject("Target");
  target.transform().setPosition({400, 1000, 0});
  // Added before the frame runs, as that frame is what turns the items into hole data.
  dark._items.push_back({&target, 50});
  frames(1);
  const ui::Material& material = *cover.getComponent<ui::Material>();
  EXPECT_EQ(material.getInt("_ItemCnt"), 1);
  EXPECT_EQ(material.getInt("_SmoothLength"), 20);
  ASSERT_EQ(dark._itemDatas.size(), 1u);
  EXPECT_EQ(dark._itemDatas[0], (ui::Vec4{400, static_cast<float>(ui::screenSize().height) - 1000, 50, 0}));
  const auto holes = cover.getComponent<ui::HoleMask>()->shownCircles();
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_EQ(holes[0].center, (engine::Vec2{40, 360}));
  EXPECT_EQ(holes[0].radius, 50);
}

// The effect is handed back by hand while its timed return is still ahead. Running past that
// moment must not list it a second time, or two plays could share one object.
TEST_F(EffectManagerTest, AnEffectHandedBackBeforeItsTimeIsInItsListOnce) {
  EffectManager& m = manager({{"gridElimate", 1}});
  engine::SceneObject* shown = EffectManager::PlayEffectByPosition("gridElimate", 0, 0, 0);
  ASSERT_NE(shown, nullptr);
  EffectManager::addParticlDefault("gridElimate", shown->getComponent<EffectPool>());
  runFor(4.1f);
  EXPECT_EQ(idle(m, "gridElimate"), 1u);
}
