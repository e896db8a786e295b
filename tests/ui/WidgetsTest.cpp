/*
 * Drives a slider, a toggle, an input field and a scroll view through EventSystem's static calls,
 * as a player's pointer and keys would, and checks their values and the objects they control. Each
 * test builds its widget on the UiTest canvas, wires up its parts, and gives positions in canvas
 * units that screen() turns into screen points. In the slider, toggle and input tests, listeners
 * gather what the widget reports, which shows how often an event fires as well as its value. tap()
 * steps a frame by itself, but the bare pointer, key and text calls do not, so frame() follows
 * them before results are read.
 */
#include "tests/ui/support/UiFixture.h"

#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ui {
namespace {

using Widgets = UiTest;

TEST_F(Widgets, SliderFollowsPressAndDragAndMovesItsFill) {
  Image& track = image("Slider", {0, 0}, {400, 40});
  Slider& slider = track.object().addComponent<Slider>();
  engine::SceneObject& fill = box("Fill", {0, 0}, {0, 0}, &track.object());
  slider.fillRect = fill.getComponent<RectTransform>();
  std::vector<float> values;
  slider.onValueChanged.add([&values](float v) { values.push_back(v); });

  // The track spans x from -200 to 200, so -100 gives (-100 + 200) / 400 = 0.25.
  EventSystem::pointerDown(screen({-100, 0}));  // a quarter of the way
  frame();
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  EXPECT_FLOAT_EQ(fill.getComponent<RectTransform>()->anchorMax().x, 0.25f);
  EventSystem::pointerMove(screen({100, 0}));
  EventSystem::pointerMove(screen({900, 0}));  // past the end: kept at the top
  EventSystem::pointerUp(screen({900, 0}));
  frame();
  // The release at the same spot adds no fourth entry: an unchanged value is not reported again.
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));

  slider.setValue(0.5f, false);  // silently
  EXPECT_EQ(values.size(), 3u);
  // NaN is ignored, and the slider keeps its 0.5.
  slider.setValue(std::nanf(""));
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
  slider.setInteractable(false);
  // On an interactable slider this press at the left end would give 0.
  tap(screen({-200, 0}));
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
}

TEST_F(Widgets, ToggleFlipsOnClickAndShowsItsMark) {
  Image& boxImage = image("Toggle", {0, 0}, {40, 40});
  Toggle& toggle = boxImage.object().addComponent<Toggle>();
  engine::SceneObject& mark = box("Check", {0, 0}, {40, 40}, &boxImage.object());
  toggle.checkmark = &mark;
  // Set before the listener is added, so the starting state cannot show up in changes.
  toggle.setIsOn(false);
  std::vector<bool> changes;
  toggle.onValueChanged.add([&changes](bool on) { changes.push_back(on); });

  tap(screen({0, 0}));
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(mark.activeSelf());
  tap(screen({0, 0}));
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(mark.activeSelf());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(Widgets, InputFieldTakesTypedTextWhileFocused) {
  Image& frameImage = image("Input", {0, 0}, {400, 60});
  InputField& field = frameImage.object().addComponent<InputField>();
  Text& label = box("Text", {0, 0}, {400, 60}, &frameImage.object()).addComponent<Text>();
  // Both texts cover the whole field; with raycasts off, a tap reaches the image that carries the
  // InputField.
  label.setRaycastTarget(false);
  Text& hint = box("Placeholder", {0, 0}, {400, 60}, &frameImage.object()).addComponent<Text>();
  hint.setRaycastTarget(false);
  field.textComponent = &label;
  field.placeholder = &hint;
  field.characterLimit = 4;
  std::vector<std::string> ended;
  field.onEndEdit.add([&ended](const std::string& t) { ended.push_back(t); });

  EventSystem::textInput("x");  // not focused: ignored
  tap(screen({0, 0}));
  ASSERT_TRUE(field.focused());
  EventSystem::textInput("你好");
  EventSystem::textInput("abc");  // the limit counts characters, not bytes
  frame();
  // "abc" is cut to what still fits: two characters are there, so "ab" goes in and "c" is dropped.
  EXPECT_EQ(field.text(), "你好ab");
  EXPECT_EQ(label.text(), "你好ab");
  EXPECT_FALSE(hint.object().activeSelf());
  EventSystem::keyDown("backspace");
  EventSystem::keyDown("backspace");
  EventSystem::keyDown("backspace");
  frame();
  // Three deletions take "b", "a" and the whole three-byte "好", never part of a character.
  EXPECT_EQ(field.text(), "你");
  EventSystem::keyDown("return");
  frame();
  EXPECT_FALSE(field.focused());
  EXPECT_EQ(ended, (std::vector<std::string>{"你"}));

  // A press elsewhere ends the edit too.
  tap(screen({0, 0}));
  // 400 units above the centre, well outside the 60-unit-high field.
  tap(screen({0, 400}));
  EXPECT_FALSE(field.focused());
  EXPECT_EQ(ended.size(), 2u);
  EventSystem::textInput("z");
  frame();
  EXPECT_EQ(field.text(), "你");
}

TEST_F(Widgets, ScrollViewDragsItsContentWithinTheViewport) {
  Image& view = image("Scroll", {0, 0}, {300, 300});
  ScrollRect& scroll = view.object().addComponent<ScrollRect>();
  engine::SceneObject& content = box("Content", {0, 0}, {300, 900}, &view.object());
  // The content's centre at -300 plus half its height, 450, gives 150, the view's top edge.
  content.getComponent<RectTransform>()->setAnchoredPosition({0, -300});  // top edge on the view's top
  scroll.content = content.getComponent<RectTransform>();
  EXPECT_NEAR(scroll.normalizedPosition().y, 1.0f, 1e-4f);

  // The content follows the pointer from where the drag began (past the drag threshold).
  EventSystem::pointerDown(screen({0, 0}));
  EventSystem::pointerMove(screen({0, 100}));
  // The drag begins at 100, so the content moves 400 - 100 = 300 units, from -300 to 0.
  EventSystem::pointerMove(screen({0, 400}));
  EventSystem::pointerUp(screen({0, 400}));
  frame();
  EXPECT_NEAR(content.getComponent<RectTransform>()->anchoredPosition().y, 0.0f, 1e-3f);
  // The travel is 900 - 300 = 600 units, from -300 (1) to 300 (0), which makes 0 the middle.
  EXPECT_NEAR(scroll.normalizedPosition().y, 0.5f, 1e-4f);

  EventSystem::pointerDown(screen({0, 0}));
  EventSystem::pointerMove(screen({0, 50}));
  EventSystem::pointerMove(screen({0, 2000}));  // far past the bottom end: clamped
  EventSystem::pointerUp(screen({0, 2000}));
  frame();
  EXPECT_NEAR(scroll.normalizedPosition().y, 0.0f, 1e-4f);

  scroll.setNormalizedPosition({0, 1});
  // The setter moves the content at once; no frame is stepped in between.
  EXPECT_NEAR(content.getComponent<RectTransform>()->anchoredPosition().y, -300.0f, 1e-3f);
}

}  // namespace
}  // namespace ui
