/*
 * Covers start-up: how the canvas adapts to the screen, which switches apply at launch, and how
 * boosters and the exit key are handled. The canvas rules are first checked as plain functions on
 * numbers and then through LayerControl and CanvasWidth, which apply them to a real scaler when
 * their object becomes active. The later tests work on shared state, namely ConfigDev, LocalData
 * and the event registry, and read the effect back from there.
 */
#include <string>

#include "core/config/ConfigDev.h"
#include "core/data/LocalData.h"
#include "core/events/DispathMethod.h"
#include "platform/engine/BuildKind.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiLayer.h"
#include "screens/boot/CanvasLayout.h"
#include "screens/boot/GameExitManager.h"
#include "screens/boot/GameManager.h"
#include "screens/boot/LaunchScript.h"
#include "screens/boot/LayerControl.h"
#include "screens/boot/LayoutComponents.h"
#include "tests/screens/support/ScreensFixture.h"

// A screen at least as wide in shape as 720 x 1280 matches the height, a narrower one the width.
// The scale factor is the matched side over its reference, and the new reference is the screen
// divided by that factor. For 1080 x 2400 this gives 1080 / 720 = 1.5 and 2400 / 1.5 = 1600.
TEST(CanvasLayout, ScreenShapeChoosesTheMatchAndTheScaleFactorGivesThePixelReference) {
  struct Case {
    float w, h;
    float match, scaleFactor, refW, refH;
  };
  const Case cases[] = {
      {1080, 1920, 1, 1.5f, 720, 1280},            // 9:16 exactly: height
      {1080, 2400, 0, 1.5f, 720, 1600},            // narrower: width
      {720, 1280, 1, 1, 720, 1280},                // the reference itself
      {1536, 2048, 1, 1.6f, 960, 1280},            // a tablet: height
      {1920, 1080, 1, 0.84375f, 2275.555f, 1280},  // landscape: height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    const screens::CanvasFit fit = screens::fitCanvas(c.w, c.h, 720, 1280);
    EXPECT_EQ(fit.match, c.match);
    EXPECT_FLOAT_EQ(fit.scaleFactor, c.scaleFactor);
    EXPECT_NEAR(fit.referenceWidth, c.refW, 0.01f);
    EXPECT_NEAR(fit.referenceHeight, c.refH, 0.01f);
  }
  // A screen without width can't give a ratio, so the factor falls back to 1.
  EXPECT_EQ(screens::fitCanvas(0, 1280, 720, 1280).scaleFactor, 1.0f);
}

// The choice rests on height / width in whole numbers: 0 and 1 take the wide reference, 2 does
// not. The height becomes 1000 and the width follows the screen's shape. An empty result tells the
// caller to keep its own reference, and a zero width gives the same.
TEST(CanvasLayout, WideScreensGetTheWideReferenceAndTallOnesKeepTheirs) {
  EXPECT_EQ(screens::wideCanvasReference(1920, 1080), (engine::Vec2{2019, 1000}));
  EXPECT_EQ(screens::wideCanvasReference(1080, 1920), (engine::Vec2{639, 1000}));  // 1920 / 1080 = 1
  EXPECT_FALSE(screens::wideCanvasReference(1080, 2400).has_value());              // 2400 / 1080 = 2
  EXPECT_FALSE(screens::wideCanvasReference(0, 1080).has_value());
}

// One standard side is kept and the other is stretched to the screen's shape. For 1080 x 2400 the
// width stays 900 and the height becomes 900 * 2400 / 1080 = 2000. For 1536 x 2048 the height
// stays 1600 and the width becomes 1600 * 1536 / 2048 = 1200.
TEST(CanvasLayout, FullScreenBoxKeepsTheStandardSideOfTheLongerShape) {
  EXPECT_EQ(screens::fullScreenSize(900, 1600, 1080, 2400), (engine::Vec2{900, 2000}));
  EXPECT_EQ(screens::fullScreenSize(900, 1600, 1536, 2048), (engine::Vec2{1200, 1600}));
}

namespace {

// ConfigDev and the screen size are global, so switches are reset on both sides of a test and the
// size goes back to 720 x 1280 afterwards. Without this a test's result would depend on the one
// before it.
class BootTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    ConfigDev::i() = ConfigDev{};
  }
  void TearDown() override {
    ConfigDev::i() = ConfigDev{};
    ui::setScreenSize(720, 1280);
    ScreensTest::TearDown();
  }
};

}  // namespace

TEST_F(BootTest, LayerControlPublishesTheLayersAndFitsTheScalerAtCreation) {
  ui::setScreenSize(1080, 2400);
  engine::SceneObject& canvasObject = engine::createObject("Canvas");
  // Stays inactive until the scaler's reference and the layer field are filled in, since
  // LayerControl reads both on activation.
  canvasObject.setActive(false);
  ui::Canvas& canvas = canvasObject.addComponent<ui::Canvas>();
  canvas.scaler().referenceWidth = 720;
  canvas.scaler().referenceHeight = 1280;
  LayerControl& layers = canvasObject.addComponent<LayerControl>();
  engine::SceneObject& effect = engine::createObject("LayerEffect", &canvasObject);
  layers.m_LayerEffect = &effect;
  canvasObject.setActive(true);
  EXPECT_EQ(LayerControl::LayerEffect.get(), &effect);
  // Only m_LayerEffect was assigned, so the handle of another layer stays empty.
  EXPECT_FALSE(LayerControl::OnlyUi.alive());
  EXPECT_FLOAT_EQ(LayerControl::ScaleFactor, 1.5f);
  EXPECT_EQ(canvas.scaler().match, 0.0f);
  EXPECT_FLOAT_EQ(canvas.scaler().referenceWidth, 720);
  EXPECT_FLOAT_EQ(canvas.scaler().referenceHeight, 1600);
}

TEST_F(BootTest, CanvasWidthOnALandscapeScreenAndNotOnATallOne) {
  struct Case {
    int w, h;
    float refW, refH;
  };
  // The landscape screen gets the wide reference. On the tall one 2400 / 1080 is 2, so the scaler
  // keeps 720 x 1280.
  for (const Case c : {Case{1920, 1080, 2019, 1000}, Case{1080, 2400, 720, 1280}}) {
    SCOPED_TRACE(c.w);
    ui::setScreenSize(c.w, c.h);
    engine::SceneObject& object = engine::createObject("Canvas");
    object.setActive(false);
    ui::Canvas& canvas = object.addComponent<ui::Canvas>();
    canvas.scaler().referenceWidth = 720;
    canvas.scaler().referenceHeight = 1280;
    object.addComponent<CanvasWidth>();
    object.setActive(true);
    EXPECT_EQ(canvas.scaler().referenceWidth, c.refW);
    EXPECT_EQ(canvas.scaler().referenceHeight, c.refH);
  }
}

TEST_F(BootTest, LockSwitchUnlocksAllFourBoostersAtStart) {
  ConfigDev::i().isLock = true;
  // No frame is stepped afterwards: the switches must have taken effect by the time addComponent
  // returns.
  engine::createObject("Launch").addComponent<LaunchScript>();
  for (int type = 1; type <= 4; ++type) EXPECT_TRUE(LocalData::GetBool("itemProplock" + std::to_string(type)));
  // The unlocking stops at type 4.
  EXPECT_FALSE(LocalData::GetBool("itemProplock5"));
  EXPECT_FALSE(ConfigDev::i().isShowFPS);
  EXPECT_EQ(engine::time::targetFrameRate(), 60);
  EXPECT_NE(LaunchScript::instance(), nullptr);
}

TEST_F(BootTest, ClearSwitchEmptiesTheStoreOnlyInADeveloperBuild) {
  for (const bool developer : {true, false}) {
    SCOPED_TRACE(developer);
    engine::setDeveloperBuildForTest(developer);
    LocalData::SetInt("S_USER_LV", 7);
    // Set anew in each pass, because applying the switches turns it off in both kinds of build.
    // Only the developer build also wipes the stored level, while the other keeps 7 and logs why.
    ConfigDev::i().IsClear = true;
    engine::LogCapture log;
    screens::applyStartSwitches();
    EXPECT_FALSE(ConfigDev::i().IsClear);
    EXPECT_EQ(LocalData::GetInt("S_USER_LV", 0), developer ? 0 : 7);
    EXPECT_EQ(log.containsText("cleared only in a developer build"), !developer);
  }
}

TEST_F(BootTest, SetDebugSwitchesTheDeveloperSwitchesOn) {
  LaunchScript::SetDebug();
  const ConfigDev& dev = ConfigDev::i();
  EXPECT_TRUE(dev.isDebugModel && dev.isShowGUI && dev.isShowFPS && dev.isShowDebugBtn);
}

namespace {
class PropCounter : public engine::Component {
 public:
  // any_cast throws on another type, so this also pins the event's payload as a plain int.
  void onAdd(std::any type) { types.push_back(std::any_cast<int>(type)); }
  std::vector<int> types;
};
}  // namespace

TEST_F(BootTest, AddPropSendsOneEventPerBoosterAndPositionsDefaultToZero) {
  PropCounter& counter = engine::createObject("Counter").addComponent<PropCounter>();
  DispathMethod::registerEvent("refreshItemStateAdd", DispathMethod::MethodDelgate::bind(counter, &PropCounter::onAdd));
  // Type 3, count 2: the listener hears type 3 twice, not one event that carries the count.
  GameManager::AddProp(3, 2);
  EXPECT_EQ(counter.types, (std::vector<int>{3, 3}));
  EXPECT_EQ(GameManager::GetPropPos(2), (engine::Vec3{}));
  SkillPosDict()[2] = {10, 20, 0};
  EXPECT_EQ(GameManager::GetPropPos(2), (engine::Vec3{10, 20, 0}));
}

TEST_F(BootTest, EscapeDestroysTheExitManagersObject) {
  ui::installUi();
  engine::SceneObject& exit = engine::createObject("Exit");
  exit.addComponent<GameExitManager>();
  // A handle can still be asked after the object is destroyed, which a plain reference could not.
  engine::Handle<engine::SceneObject> handle = &exit;
  frames(2);
  EXPECT_TRUE(handle.alive());
  ui::EventSystem::keyDown("escape");
  frames(1);
  EXPECT_FALSE(handle.alive());
}
