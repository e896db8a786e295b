// The shipped game scene template: its layers, services and pools, and the board's visuals through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameControll.h"
#include "board/cells/BoardVisualPool.h"
#include "board/ports/GameScreens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/motion/MotionComponents.h"
#include "platform/ui/Image.h"
#include "screens/ScreenServices.h"
#include "screens/audio/AudioControl.h"
#include "screens/boot/GameExitManager.h"
#include "screens/boot/LaunchScript.h"
#include "screens/boot/LayerControl.h"
#include "screens/effects/EffectManager.h"

namespace {

// Builds the shipped scene anew for each test. Component types are registered before the template
// is instantiated, since it refers to them by name. The log capture covers the build and the first
// frame, and its error count is saved in `errors` because the capture itself ends with SetUp.
class GameScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset();
    screens::registerScreenComponentTypes();
    screens::installScreenServices();
    engine::LogCapture log;
    scene = engine::instantiate("screens/vatrisloScene");
    // A fatal failure in SetUp skips the test body, so the tests can use `scene` without a check.
    ASSERT_NE(scene, nullptr);
    engine::stepFrame(1.0f / 60);
    errors = log.count(engine::LogLevel::Error);
  }
  void TearDown() override { engine::reset(); }

  engine::SceneObject* scene = nullptr;
  int errors = 0;
};

}  // namespace

TEST_F(GameScene, BootsWithItsNineLayersInOrderAndEveryService) {
  EXPECT_EQ(errors, 0);
  const std::vector<engine::Handle<engine::SceneObject>*> layers = {
      &LayerControl::BackGround,  &LayerControl::GridGround, &LayerControl::LayerWindowUI,
      &LayerControl::LayerEffect, &LayerControl::LayerGuide, &LayerControl::NewUI,
      &LayerControl::Shield,      &LayerControl::Loading,    &LayerControl::OnlyUi};
  // Starts below the first possible index, so the first layer may sit at 0. From then on each
  // layer must come strictly after the one before it in the list, though other objects may stand
  // between them.
  int previous = -1;
  for (const auto* layer : layers) {
    ASSERT_TRUE(layer->alive());
    EXPECT_GT((*layer)->transform().siblingIndex(), previous) << (*layer)->name();
    previous = (*layer)->transform().siblingIndex();
  }
  EXPECT_NE(LaunchScript::instance(), nullptr);
  EXPECT_NE(InitGame::getInstance(), nullptr);
  EXPECT_NE(scene->getComponentInChildren<GameExitManager>(), nullptr);
  ASSERT_NE(screens::AudioControl::Instance(), nullptr);
  EXPECT_TRUE(screens::AudioControl::Instance()->m_BGMAudioSource->isMusic);
  EXPECT_TRUE(screens::AudioControl::Instance()->m_SoundAudioSource.alive());
  // Asserted because the next line dereferences it to see that the board hangs under the grid
  // layer.
  ASSERT_NE(GameControll::instance(), nullptr);
  EXPECT_TRUE(GameControll::instance()->transform().isChildOf(LayerControl::GridGround->transform()));
}

TEST_F(GameScene, EffectPoolsArePrewarmedUnderTheEffectLayer) {
  EffectManager* effects = EffectManager::Instance();
  ASSERT_NE(effects, nullptr);
  for (const char* name : {"CollectMove_01", "gridElimate", "WenZi", "mofang_xian_dian", "JieSuanSpine"}) {
    SCOPED_TRACE(name);
    // An empty pool must stop the test here, since front() needs an element.
    ASSERT_FALSE(effects->mGameObjPool[name].empty());
    // A waiting object is inactive and parented to the effect layer, so it neither shows nor
    // updates until it is taken.
    engine::SceneObject* pooled = effects->mGameObjPool[name].front().get();
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_EQ(pooled->transform().parent(), &LayerControl::LayerEffect->transform());
  }
  // Score labels live in a second, separate pool with eight objects ready.
  EXPECT_EQ(effects->m_objectPool.at("ItemScore")->size(), 8u);
}

TEST_F(GameScene, BoardVisualsAndEffectsComeFromThePools) {
  engine::SceneObject& cell =
      engine::createObject("Cell", GameControll::instance() ? &GameControll::instance()->object() : nullptr);
  // This visual is built around a child called Image, whose sprite carries the same name as the
  // pool key.
  engine::SceneObject* gem = board::visualPool().take("FruitItem01", cell);
  ASSERT_NE(gem, nullptr);
  ASSERT_NE(gem->find("Image"), nullptr);
  EXPECT_EQ(gem->find("Image")->getComponent<ui::Image>()->spriteName(), "FruitItem01");
  board::visualPool().giveBack("FruitItem01", *gem);
  EXPECT_FALSE(gem->activeSelf());
  // The same pointer comes back, which shows that the object was reused and not built again. It
  // must also be attached to the cell that asks, as giving it back may have moved it.
  EXPECT_EQ(board::visualPool().take("FruitItem01", cell), gem);
  EXPECT_EQ(gem->transform().parent(), &cell.transform());

  // A template visual keeps its template's make.
  engine::SceneObject* starfish = board::visualPool().take("haixing", cell);
  // Having a skeleton shows that it came from its own template and not from the sprite-based make
  // used for the gem above.
  ASSERT_NE(starfish, nullptr);
  EXPECT_NE(starfish->getComponent<motion::SkeletonComponent>(), nullptr);

  // Goes through the port that the board uses, not through EffectManager directly. The object
  // arrives active and is switched off again on return.
  engine::SceneObject* burst = GameScreens::instance().getPoolObj("gridElimate", nullptr);
  ASSERT_NE(burst, nullptr);
  EXPECT_TRUE(burst->activeSelf());
  GameScreens::instance().addGameObjPool("gridElimate", *burst);
  EXPECT_FALSE(burst->activeSelf());
}
