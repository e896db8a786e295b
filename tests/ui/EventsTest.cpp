/*
 * Posts pointer and key input to EventSystem and checks which objects on the canvas hear of it.
 * Posted input waits until frame() runs the input phase, so tests post, run a frame and then look
 * at the counters; tap does the whole round by itself. The fixture puts one button in the middle
 * of the canvas, and most tests lay something over it to see whether the click still arrives.
 * Positions are offsets from the screen centre, turned into pixels by screen().
 */
#include "tests/ui/support/UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

#include <functional>

namespace ui {
namespace {

// Takes touches everywhere except inside a hole (a spotlight over a tutorial target).
class HoleFilter : public engine::Component, public RaycastFilter {
 public:
  // While this is unset or its object is gone, there is no hole and the filter takes touches
  // everywhere.
  engine::Handle<RectTransform> hole;
  // True means the touch stays with this object; false lets it fall through to whatever lies
  // below.
  bool isRaycastLocationValid(Vec2 point) const override {
    const RectTransform* h = hole.get();
    return !h || !h->containsScreenPoint(point);
  }
};

class Events : public UiTest {
 public:
  // Also called by hand between table cases, on the same fixture object, so the counter has to be
  // reset here and not only by its initializer.
  void SetUp() override {
    UiTest::SetUp();
    clicks = 0;
    // Centred and 200 by 100, so it reaches 100 to each side and 50 up and down: (90, 40) is on
    // it, (150, 0) is not.
    buttonImage = &image("Button", {0, 0}, {200, 100});
    button = &buttonImage->object().addComponent<Button>();
    button->onClick.add([this] { ++clicks; });
  }
  Image* buttonImage = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(Events, ButtonClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
  struct Case {
    const char* what;
    // The fixture comes in as an argument and its button is looked up when the case runs, because
    // each case rebuilds the scene after this table was made.
    std::function<void(Events&)> setup;
    Vec2 down, up;
    int clicks;
  };
  const Case cases[] = {
      {"press and release inside", {}, {0, 0}, {90, 40}, 1},
      {"release outside", {}, {0, 0}, {150, 0}, 0},
      {"press outside, release inside", {}, {150, 0}, {0, 0}, 0},
      {"press on its label",
       [](Events& t) {
         // The label lies over the middle of the button as its child, so the press lands on the
         // label and still has to count for the button above it in the tree.
         engine::SceneObject& label = t.box("Label", {0, 0}, {100, 40}, &t.button->object());
         label.addComponent<Text>().setText("OK");
       },
       {0, 0},
       {0, 0},
       1},
      {"not interactable", [](Events& t) { t.button->setInteractable(false); }, {0, 0}, {0, 0}, 0},
      {"group above not interactable",
       [](Events& t) { t.canvasObject->addComponent<CanvasGroup>().interactable = false; },
       {0, 0},
       {0, 0},
       0},
      {"object inactive", [](Events& t) { t.button->object().setActive(false); }, {0, 0}, {0, 0}, 0},
      {"image disabled", [](Events& t) { t.buttonImage->setEnabled(false); }, {0, 0}, {0, 0}, 0},
      {"covered by a later sibling",
       [](Events& t) {
         t.image("Cover", {0, 0}, {300, 300});
       },
       {0, 0},
       {0, 0},
       0},
  };
  for (const Case& c : cases) {
    // The test framework has already run SetUp once, so each round first takes the old scene down
    // and then builds a new one.
    TearDown();
    SetUp();
    if (c.setup) c.setup(*this);
    EventSystem::pointerDown(screen(c.down));
    // Press and release are handled in separate frames.
    frame();
    EventSystem::pointerUp(screen(c.up));
    frame();
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

TEST_F(Events, TouchesPassThroughWhatDoesNotTakeThem) {
  struct Case {
    const char* what;
    std::function<void(Image& cover)> setup;
    int clicks;
  };
  const Case cases[] = {
      {"cover is a raycast target", [](Image&) {}, 0},
      {"cover is not a raycast target", [](Image& cover) { cover.setRaycastTarget(false); }, 1},
      {"cover's group lets raycasts through",
       [](Image& cover) { cover.object().addComponent<CanvasGroup>().blocksRaycasts = false; }, 1},
      {"cover is fully transparent but a target", [](Image& cover) { cover.setAlpha(0); }, 0},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // Made after the button, so it lies on top, and large enough to cover the whole screen.
    Image& cover = image("Cover", {0, 0}, {720, 1280});
    c.setup(cover);
    tap(screen({0, 0}));
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

TEST_F(Events, RaycastFilterTakesTouchesOutsideItsHole) {
  Image& mask = image("Mask", {0, 0}, {720, 1280});
  auto& filter = mask.object().addComponent<HoleFilter>();
  // The hole reaches 50 to each side of the centre and the button 100, so x = 80 is on the button
  // but outside the hole.
  filter.hole = box("Hole", {0, 0}, {100, 60}).getComponent<RectTransform>();

  tap(screen({0, 0}));  // inside the hole: the button below gets it
  EXPECT_EQ(clicks, 1);
  tap(screen({80, 0}));  // on the button, beside the hole: the mask takes it
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(raycastAll(screen({80, 0})).front().object.get(), &mask.object());

  filter.setEnabled(false);  // a disabled filter refuses nothing
  // Without the filter the mask takes touches over its full area, the former hole included, so the
  // count stays at 1.
  tap(screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Events, RaycastAllListsHitsTopFirst) {
  Image& back = image("Back", {0, 0}, {400, 400});
  Image& child = image("Child", {0, 0}, {300, 300}, &back.object());
  Image& front = image("Front", {0, 0}, {100, 100});
  front.object().transform().setSiblingIndex(0);  // first sibling: drawn first, so lowest of all

  engine::SceneObject& overlay = engine::createObject("Overlay");
  Canvas& top = overlay.addComponent<Canvas>();
  // The higher sorting order puts everything on this canvas above the fixture's canvas.
  top.setSortingOrder(5);
  Image& popup = image("Popup", {0, 0}, {50, 50}, &overlay);

  Image& clipped = image("Clipped", {0, 150}, {100, 100}, &back.object());
  box("Viewport", {0, 0}, {720, 40}, &back.object()).addComponent<RectMask>();
  // The viewport covers y from -20 to 20 and the clipped image y from 100 to 200, so as its child
  // the image is masked out entirely.
  clipped.object().transform().setParent(back.object().transform().find("Viewport"), true);

  std::vector<engine::SceneObject*> order;
  for (const RaycastResult& hit : raycastAll(screen({0, 0}))) order.push_back(hit.object.get());
  // Within one canvas the list is the drawing order reversed: the child is drawn after its parent,
  // and the button was made before the back image.
  const std::vector<engine::SceneObject*> expected = {&popup.object(), &child.object(), &back.object(),
                                                      &buttonImage->object(), &front.object()};
  EXPECT_EQ(order, expected);
  // Outside the viewport the clipped image is not hit; inside its own box but outside the mask.
  for (const RaycastResult& hit : raycastAll(screen({0, 150}))) EXPECT_NE(hit.object.get(), &clipped.object());
}

TEST_F(Events, PointerDownDragAndUpReachATouchSurface) {
  Image& surface = image("Surface", {0, 0}, {630, 630});
  auto& trigger = surface.object().addComponent<EventTrigger>();
  std::vector<std::string> seen;
  // Makes a listener that notes its event's name and the x position cut to whole pixels; the
  // screen centre is at x = 360.
  auto record = [&seen](const char* name) {
    return [&seen, name](PointerEventData& d) {
      seen.push_back(std::string(name) + " " + std::to_string(static_cast<int>(d.position.x)));
    };
  };
  trigger.pointerDown.add(record("down"));
  trigger.beginDrag.add(record("begin"));
  trigger.drag.add(record("drag"));
  trigger.pointerUp.add(record("up"));
  trigger.pointerClick.add(record("click"));
  trigger.endDrag.add(record("end"));
  trigger.pointerExit.add(record("exit"));

  EventSystem::pointerDown(screen({0, 0}));
  EventSystem::pointerMove(screen({5, 0}));  // within the drag threshold: no drag yet
  EventSystem::pointerMove(screen({40, 0}));
  EventSystem::pointerMove(screen({80, 0}));
  EventSystem::pointerUp(screen({80, 0}));
  frame();
  // The 5 pixel move leaves no entry. The move to 400 gives both begin and drag, and the one to
  // 440 its own drag, although all were posted before a single frame. A drag released on the
  // surface still counts as a click.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 360", "begin 400", "drag 400", "drag 440", "up 440", "click 440",
                                            "end 440", "exit 440"}));

  seen.clear();
  tap(screen({10, 10}));
  // A tap has no drag entries, but the exit still comes once the touch ends.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 370", "up 370", "click 370", "exit 370"}));
}

TEST_F(Events, ExitWhenThePointerLeaves) {
  auto& trigger = buttonImage->object().addComponent<EventTrigger>();
  int exits = 0;
  trigger.pointerExit.add([&exits](PointerEventData&) { ++exits; });
  EventSystem::pointerDown(screen({0, 0}));
  EventSystem::pointerMove(screen({50, 0}));
  EXPECT_EQ(exits, 0);  // nothing happens before the input phase
  frame();
  EXPECT_EQ(exits, 0);
  EventSystem::pointerMove(screen({300, 0}));
  frame();
  EXPECT_EQ(exits, 1);
  // The pointer had already left, so the release brings neither a second exit nor a click.
  EventSystem::pointerUp(screen({300, 0}));
  frame();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Events, ClicksCanBePassedOnToObjectsBelow) {
  // The pass-on of a touch surface: every hit below the one that took the press gets a click.
  Image& surface = image("Surface", {0, 0}, {720, 1280});
  surface.setColor(media::colors::transparent);
  auto& trigger = surface.object().addComponent<EventTrigger>();
  // Runs on the press, while the release goes to the surface; the button's single click therefore
  // comes from this loop. The surface itself is skipped.
  trigger.pointerDown.add([&](PointerEventData& d) {
    for (const RaycastResult& hit : raycastAll(d.position))
      if (hit.object.get() != d.pointerCurrentRaycast.object.get()) executeClick(*hit.object.get(), d);
  });
  tap(screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Events, ListenersMayChangeWhileTheyRun) {
  // Declared ahead of the first listener, which captures it by reference and reads the id only
  // when it runs.
  Listeners<>::Id second = 0;
  int secondCalls = 0;
  button->onClick.add([&] { button->onClick.remove(second); });
  second = button->onClick.add([&] { ++secondCalls; });
  button->click();
  // This time the first listener removes an id that is already gone, which must do no harm.
  button->click();
  EXPECT_EQ(secondCalls, 1);  // removed during the first invoke, which still ran it
  EXPECT_EQ(clicks, 2);
  button->onClick.removeAll();
  button->click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(Events, BackKeyIsSeenInTheFrameItWentDown) {
  EventSystem::keyDown("escape");
  // The key is still queued here; it shows for exactly the one frame that takes it in.
  EXPECT_FALSE(EventSystem::wasKeyPressed("escape"));
  frame();
  EXPECT_TRUE(EventSystem::wasKeyPressed("escape"));
  EXPECT_FALSE(EventSystem::wasKeyPressed("return"));
  frame();
  EXPECT_FALSE(EventSystem::wasKeyPressed("escape"));
}

TEST_F(Events, AClickHandlerMayDestroyItsOwnObject) {
  // The fixture's counter was added first, so it has counted before the object goes. From then on
  // button and buttonImage point at destroyed components and must not be used.
  button->onClick.add([this] { engine::destroyImmediate(button->object()); });
  tap(screen({0, 0}));
  tap(screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui
