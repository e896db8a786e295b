/*
 * Builds small panels from JSON templates and checks that the target and operation pairs in a
 * widget's fields end up as calls on the panel's component. The fixture registers Dialog's methods
 * under string names, panel() registers and instantiates a template with a Dialog on the root and
 * one Widget child, and the tests then raise the widget's events. Each Dialog method adds a line
 * to journal, which the tests compare with the calls they expect. Registration has to come before
 * panel(), because the template refers to the type and its operations by name.
 */
#include "tests/ui/support/UiFixture.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RepeatingCall.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TemplateActions.h"
#include "platform/ui/TemplateTypes.h"
#include "platform/ui/Toggle.h"

namespace ui {
namespace {

// A panel component whose operations templates bind.
class Dialog : public engine::Component {
 public:
  void close() { journal.push_back("close"); }
  // to_string gives six decimals and the cut keeps four characters, so 0.5 becomes "volume 0.50";
  // from 10 up, fewer decimals would be left.
  void volume(float v) { journal.push_back("volume " + std::to_string(v).substr(0, 4)); }
  void mute(bool on) { journal.push_back(on ? "mute on" : "mute off"); }
  void press(PointerEventData&) { journal.push_back("press"); }
  void tick() { journal.push_back("tick"); }
  // Calls in order of arrival. It belongs to the component, so it is gone once the component is
  // destroyed.
  std::vector<std::string> journal;
};

class TemplateActions : public UiTest {
 public:
  // The base set-up goes first because it resets the engine and installs the UI.
  void SetUp() override {
    UiTest::SetUp();
    engine::registerComponentType<Dialog>("TestDialog");
    registerOperation<Dialog>("Dialog.close", &Dialog::close);
    registerOperation<Dialog>("Dialog.volume", &Dialog::volume);
    registerOperation<Dialog>("Dialog.mute", &Dialog::mute);
    registerOperation<Dialog>("Dialog.press", &Dialog::press);
    registerOperation<Dialog>("Dialog.tick", &Dialog::tick);
  }

  // A panel with one widget whose component fields are given.
  engine::SceneObject* panel(const std::string& name, const nlohmann::json& widget) {
    engine::registerTemplate(name, {{"name", name},
                                    {"components", {{{"type", "TestDialog"}}}},
                                    {"children", {{{"name", "Widget"}, {"components", widget}}}}});
    return engine::instantiate(name, canvasObject);
  }
  static nlohmann::json pairs(std::initializer_list<std::pair<const char*, const char*>> list) {
    // Starting from array() makes an empty list give [] and not null.
    nlohmann::json out = nlohmann::json::array();
    for (auto [target, operation] : list) out.push_back({{"target", target}, {"operation", operation}});
    return out;
  }
};

TEST_F(TemplateActions, WidgetEventsRunTheNamedOperationsOfTheTargetsComponent) {
  engine::SceneObject* root = panel(
      "Test/Actions",
      {{{"type", "Button"}, {"fields", {{"onClick", pairs({{"", "Dialog.close"}})}}}},
       {{"type", "Slider"}, {"fields", {{"onValueChanged", pairs({{"", "Dialog.volume"}, {"", "Dialog.close"}})}}}},
       {{"type", "Toggle"}, {"fields", {{"onValueChanged", pairs({{"", "Dialog.mute"}})}}}},
       {{"type", "EventTrigger"}, {"fields", {{"pointerDown", pairs({{"", "Dialog.press"}})}}}}});
  ASSERT_NE(root, nullptr);
  engine::SceneObject& widget = *root->find("Widget");
  widget.getComponent<Button>()->onClick.invoke();
  // One change runs both pairs in list order: volume with the new value, then close, which takes
  // none.
  widget.getComponent<Slider>()->setValue(0.5f);
  widget.getComponent<Toggle>()->setIsOn(true);
  PointerEventData data;
  widget.getComponent<EventTrigger>()->pointerDown.invoke(data);
  EXPECT_EQ(root->getComponent<Dialog>()->journal,
            (std::vector<std::string>{"close", "volume 0.50", "close", "mute on", "press"}));
}

TEST_F(TemplateActions, BadPairsLogOneLineNamingTheTemplateAndTheRestStillWorks) {
  // Must exist before panel(), during which the bad pairs are reported.
  engine::LogCapture log;
  engine::SceneObject* root = panel("Test/BadActions", {{{"type", "Button"},
                                                         {"fields",
                                                          {{"onClick", pairs({{"Nowhere", "Dialog.close"},
                                                                              {"", "Dialog.nothing"},
                                                                              {"", "Dialog.volume"},
                                                                              {"", "Dialog.close"}})}}}}});
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log.contains("Template \"Test/BadActions\": onClick names no object \"Nowhere\""));
  EXPECT_TRUE(log.contains("Template \"Test/BadActions\": onClick names no operation \"Dialog.nothing\""));
  // onClick carries no value while volume wants a float, so this pair is refused although the
  // operation exists.
  EXPECT_TRUE(log.containsText("\"Dialog.volume\" takes another kind of value"));
  // Three of the four pairs are bad, one error each; the fourth gives the single "close" below.
  EXPECT_EQ(log.count(engine::LogLevel::Error), 3);
  root->find("Widget")->getComponent<Button>()->onClick.invoke();
  EXPECT_EQ(root->getComponent<Dialog>()->journal, (std::vector<std::string>{"close"}));
}

TEST_F(TemplateActions, RepeatingCallTicksEveryIntervalAndTheTargetsLossEndsIt) {
  engine::SceneObject* root =
      panel("Test/Tick",
            {{{"type", "RepeatingCall"}, {"fields", {{"interval", 0.5}, {"onTick", pairs({{"", "Dialog.tick"}})}}}}});
  ASSERT_NE(root, nullptr);
  for (int i = 0; i < 90; ++i) frame();  // 1.5 s
  // 90 frames of 1/60 s put ticks at 0.5, 1.0 and 1.5 s; the third is due on the very last frame.
  EXPECT_EQ(root->getComponent<Dialog>()->journal.size(), 3u);
  // The next 60 frames cover two more intervals, so the call does come due again with its target
  // gone.
  engine::destroyImmediate(*root->getComponent<Dialog>());
  for (int i = 0; i < 60; ++i) frame();  // the call finds no component: nothing happens
}

}  // namespace
}  // namespace ui
