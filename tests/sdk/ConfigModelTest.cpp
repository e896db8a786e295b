/*
 * Checks objects that take their state from the configuration or from scene objects: a model
 * filled by member name, a component that switches objects by score mode, and a mesh drawn from
 * six transforms. The two components act during a frame, so their tests set everything up first,
 * run one frame and then look at the result.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "sdk/config/Ads1.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/config/ConfigModel.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

using Json = nlohmann::ordered_json;

class ConfigModelTest : public sdktest::SdkFixture {};

TEST_F(ConfigModelTest, FillsByNameAndClears) {
  ConfigModel model({{"AppId", "a"}, {"CfgVersion", "1.2.0"}, {"IsOpenRedBag", 1}, {"BuyPropsCfg", {10, 20}}});
  EXPECT_EQ(model.AppId, "a");
  EXPECT_EQ(model.IsOpenRedBag, 1);
  EXPECT_EQ(model.BuyPropsCfg, (std::vector<int>{10, 20}));
  // The return value tells whether a member of that name exists; an unknown name changes nothing
  // and gives false.
  EXPECT_TRUE(model.ClearOne("AppId"));
  EXPECT_EQ(model.AppId, "");
  EXPECT_FALSE(model.ClearOne("missing"));
  // ResetConfig empties the filled members and stores the new object without filling from it.
  // AppId therefore stays empty while object() already holds "b".
  model.ResetConfig({{"AppId", "b"}});
  EXPECT_EQ(model.AppId, "");
  EXPECT_EQ(model.IsOpenRedBag, 0);
  EXPECT_EQ(model.object().at("AppId"), "b");
}

// Runs the same scene with score mode off and on.
TEST_F(ConfigModelTest, ScoreModeShowsAndHidesItsObjects) {
  for (bool score : {false, true}) {
    ConfigData config;
    if (score) {
      config.ManuallySetConf("IsOpenRedBag", 0);
      config.ManuallySetConf("isScoreModel", 1);
    }
    // The current configuration is a global pointer to a store local to this loop, so it is set
    // back to nullptr before the store goes out of scope.
    sdk::config::setCurrentConfig(&config);
    auto* shown = &engine::createObject("shown");
    auto* hidden = &engine::createObject("hidden");
    // The objects start in the state expected without score mode. The first round must leave them
    // so, and the second must flip both.
    shown->setActive(false);
    auto* holder = &engine::createObject("holder");
    auto* active = &holder->addComponent<ActiveScoreModel>();
    active->ShowItems = {shown};
    active->HideItems = {hidden};
    frames(1);
    EXPECT_EQ(shown->activeSelf(), score);
    EXPECT_EQ(hidden->activeSelf(), !score);
    sdk::config::setCurrentConfig(nullptr);
  }
}

TEST_F(ConfigModelTest, TheFanFollowsItsSixTransforms) {
  auto* object = &engine::createObject("ads1");
  object->addComponent<ui::RectTransform>();
  auto* ads = &object->addComponent<Ads1>();
  ads->OnPopulateMesh();
  EXPECT_TRUE(ads->mesh().vertices.empty()) << "without r1 the mesh stays";
  for (int i = 0; i < 6; ++i) {
    auto* point = &engine::createObject("r" + std::to_string(i));
    auto* rect = &point->addComponent<ui::RectTransform>();
    // Point i lies at (i, 2i), so each vertex can be told apart; vertex 5 must end up at y = 10.
    rect->setAnchoredPosition({static_cast<float>(i), static_cast<float>(2 * i)});
    ads->r[i] = rect;
  }
  frames(1);
  ASSERT_EQ(ads->mesh().vertices.size(), 6u);
  EXPECT_EQ(ads->mesh().vertices[5].position.y, 10.0f);
  EXPECT_EQ(ads->mesh().vertices[1].color, (media::Color{255, 0, 255, 1}));
  ASSERT_EQ(ads->mesh().triangles.size(), 5u);
  // Six vertices make five triangles around vertex 0. The last one runs from 5 back to 1 and
  // closes the fan.
  EXPECT_EQ(ads->mesh().triangles[4], (std::array<int, 3>{0, 5, 1}));
}

}  // namespace
