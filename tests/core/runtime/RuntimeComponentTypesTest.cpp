/*
 * Builds objects from JSON templates and checks that field values reach the components, and that a
 * bad value fails the whole template. SetUp registers the component types for each test, before
 * instantiate has to resolve the "type" names.
 */
#include <nlohmann/json.hpp>

#include "core/components/ButtonExtension.h"
#include "core/components/KeepSameActive.h"
#include "core/components/RuntimeComponentTypes.h"
#include "core/events/DestoryManager.h"
#include "core/events/DispathMethod.h"
#include "tests/core/runtime/RuntimeFixture.h"

class RuntimeComponentTypesTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    registerRuntimeComponentTypes();
  }
};

TEST_F(RuntimeComponentTypesTest, TemplateFieldsReachTheComponentsBeforeTheirCreationStep) {
  engine::registerTemplate("Hud", nlohmann::json::parse(R"({
    "name": "Hud",
    "components": [
      {"type": "DestoryManager", "fields": {"m_Event": "重启销毁"}},
      {"type": "ButtonExtension", "fields": {"pressDurationTime": 2.0, "btnList": ["Debug"]}},
      {"type": "KeepSameActive", "fields": {"target": "Debug", "origin": "", "isHierarchy": false}}
    ],
    "children": [{"name": "Debug"}]
  })"));
  engine::SceneObject* hud = engine::instantiate("Hud");
  ASSERT_NE(hud, nullptr);

  auto* manager = hud->getComponent<DestoryManager>();
  EXPECT_TRUE(manager->isregisterEvent) << "the event was known when the creation step registered it";
  auto* button = hud->getComponent<ButtonExtension>();
  EXPECT_FLOAT_EQ(button->pressDurationTime, 2.0f);
  ASSERT_EQ(button->btnList.size(), 1u);
  // The template gives only the name "Debug"; the field ends up pointing at the child of that
  // name, so the child exists by the time the reference is resolved.
  EXPECT_EQ(button->btnList[0]->name(), "Debug");
  auto* keep = hud->getComponent<KeepSameActive>();
  EXPECT_EQ(keep->origin.get(), hud);
  EXPECT_FALSE(keep->isHierarchy);

  // Taken while the object lives, because the raw hud pointer could not tell afterwards that it is
  // gone.
  engine::Handle<engine::SceneObject> handle = hud;
  DestoryManager::DispathEvent(DestoryEvent::重启销毁);
  // Lets a deferred destruction take place before the handle is read.
  frames(1);
  EXPECT_FALSE(handle.alive());
}

TEST_F(RuntimeComponentTypesTest, UnknownEventNameMakesTheTemplateBad) {
  engine::registerTemplate("Bad", nlohmann::json::parse(R"({
    "components": [{"type": "DestoryManager", "fields": {"m_Event": "Sometimes"}}]})"));
  engine::LogCapture log;
  // "Sometimes" names no event the field accepts, and the result is no object at all, not one
  // whose manager has a default event.
  EXPECT_EQ(engine::instantiate("Bad"), nullptr);
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}
