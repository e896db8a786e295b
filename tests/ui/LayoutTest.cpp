/*
 * Checks where RectTransform puts boxes on a 720 by 1280 screen whose origin is the lower left
 * corner with y going up. Tests set anchors, pivot, size and offsets, then compare the resulting
 * world corners, of which 0 is lower left, 1 upper left and 2 upper right. One canvas unit is one
 * pixel until the last test resizes the screen.
 */
#include "tests/ui/support/UiFixture.h"

namespace ui {
namespace {

using Layout = UiTest;

void expectNear(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(Layout, AnchorsPivotAndSizePlaceTheBoxOnScreen) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vec2 screenMin, screenMax;  // expected corners on screen
  };
  // On a stretched axis sizeDelta is added to the parent's size: -40 on a width of 720 leaves 680,
  // which centred runs from 20 to 700.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {260, 590}, {460, 690}},
      {"top left corner, pivot top left", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {10, 1210}, {110, 1260}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -80}, {0, 0}, {20, 40}, {700, 1240}},
      {"stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {0, 30}, {0, 30}, {720, 150}},
      {"bottom right, pivot bottom right", {1, 0}, {1, 0}, {1, 0}, {64, 64}, {-16, 16}, {640, 16}, {704, 80}},
  };
  for (const Case& c : cases) {
    engine::SceneObject& o = box(c.what, {0, 0}, {0, 0});
    RectTransform& r = *o.getComponent<RectTransform>();
    r.setPivot(c.pivot);
    r.setAnchors(c.anchorMin, c.anchorMax);
    // Size and position are measured against the anchors and pivot, so they are set after them.
    r.setSizeDelta(c.sizeDelta);
    r.setAnchoredPosition(c.anchoredPosition);
    const auto corners = r.worldCorners();
    expectNear({corners[0].x, corners[0].y}, c.screenMin, c.what);
    expectNear({corners[2].x, corners[2].y}, c.screenMax, c.what);
    expectNear(r.anchoredPosition(), c.anchoredPosition, c.what);
  }
}

TEST_F(Layout, OffsetsAndStretchMatchTheParentEdges) {
  RectTransform& parent = *box("Parent", {100, 0}, {300, 200}).getComponent<RectTransform>();
  RectTransform& child = *box("Child", {0, 0}, {10, 10}, &parent.object()).getComponent<RectTransform>();
  child.setAnchors({0, 0}, {1, 1});
  child.setOffsets({10, 20}, {-30, -40});
  // The parent's 300 by 200 less the margins: 300 - 10 - 30 = 260 and 200 - 20 - 40 = 140.
  expectNear(child.size(), {260, 140}, "size from offsets");
  expectNear(child.offsetMin(), {10, 20}, "offsetMin reads back");
  expectNear(child.offsetMax(), {-30, -40}, "offsetMax reads back");
  const auto corners = child.worldCorners();
  // The parent's centre is at 460, 540 and its lower left corner at 310, 440; the offsets move the
  // child's corner to 320, 460.
  expectNear({corners[0].x, corners[0].y}, {360 + 100 - 150 + 10, 640 - 100 + 20}, "lower left");

  child.stretchToParent();
  const auto full = child.worldCorners();
  const auto parentCorners = parent.worldCorners();
  for (int i = 0; i < 4; ++i) expectNear({full[i].x, full[i].y}, {parentCorners[i].x, parentCorners[i].y}, "stretched");
}

TEST_F(Layout, ScreenPointsMapIntoTurnedAndScaledBoxes) {
  RectTransform& r = *box("Turned", {0, 0}, {200, 100}).getComponent<RectTransform>();
  r.transform().setLocalRotation(90);
  r.transform().setLocalScale({2, 2, 1});
  const std::optional<Vec2> local = r.screenPointToLocal(screen({0, 100}));  // 100 px above the centre
  ASSERT_TRUE(local.has_value());
  expectNear(*local, {50, 0}, "up on screen is +x in the turned box, halved by the scale");
  // Turned and doubled, the box reaches 200 up and down but only 100 sideways. Without the turn
  // both answers would be the other way round.
  EXPECT_TRUE(r.containsScreenPoint(screen({0, 190})));
  EXPECT_FALSE(r.containsScreenPoint(screen({150, 0})));

  // A zero scale flattens the box to a line, so no single local point matches and the result is
  // empty.
  r.transform().setLocalScale({0, 1, 1});
  EXPECT_FALSE(r.screenPointToLocal(screen({0, 0})).has_value());
}

TEST_F(Layout, CanvasFollowsTheScreenAndBoxesKeepTheirAnchors) {
  canvas->scaler() = {720, 1280, 0};
  RectTransform& corner = *box("Corner", {0, 0}, {100, 100}).getComponent<RectTransform>();
  corner.setPivot({0, 1});
  corner.setAnchors({0, 1}, {0, 1});
  corner.setAnchoredPosition({20, -20});

  setScreenSize(1080, 2400);  // the canvas scales by 1.5 to follow the width
  // The new size reaches the canvas through this layout pass; the factor is 1080 / 720 = 1.5.
  layoutCanvases();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
  expectNear(canvasObject->getComponent<RectTransform>()->size(), {720, 1600}, "canvas size in units");
  const auto corners = corner.worldCorners();
  // 20 units at 1.5 are 30 pixels, so the corner lies at x = 30 and y = 2400 - 30 = 2370.
  expectNear({corners[1].x, corners[1].y}, {30, 2370}, "top left 20 units in from the corner");
  expectNear(corner.anchoredPosition(), {20, -20}, "anchored position kept");
}

}  // namespace
}  // namespace ui
