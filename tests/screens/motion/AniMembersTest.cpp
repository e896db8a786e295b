/*
 * Runs the Ani members, components that change one property of a target over time, against real
 * scene objects. The main test is driven by a table: each row builds a target, starts a member and
 * returns checks for the middle and the end of its run, while one loop advances the clock, counts
 * callbacks and clears the scene. Rows depend on that clearing, since the loop looks for leftover
 * members in the whole scene. Two further tests cover the random end point of the drop and
 * stopping a member early.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Light.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/motion/AniMembers.h"
#include "tests/screens/motion/MotionFixture.h"

namespace {

// Two colour types meet here: media::Color has channels from 0 to 255 and is what the targets
// report, while Color has channels from 0 to 1 and is what the members take. Each pair below names
// the same colour in both.
constexpr media::Color kRed{255, 0, 0, 255};
constexpr Color kRedF{1, 0, 0, 1};
constexpr Color kBlueF{0, 0, 1, 1};
constexpr media::Color kBlue{0, 0, 255, 255};

// What a row checks: while the member runs (after 0.1 s) and once it has ended.
struct Checks {
  // Either function may be left empty, and the loop then skips it. They hold references to the
  // row's target, so they must run before the loop destroys the scene's objects.
  std::function<void()> during;
  std::function<void()> after;
};

struct Row {
  const char* name;
  // Builds the target, starts the member with callBack (0.5 s, no delay) and says what to check.
  std::function<Checks(const AniCallback& callBack)> start;
  // How often callBack must run in total. Zero marks a member that never ends, which also exempts
  // the row from the check for leftover members.
  int callbacks = 1;
};

// Makes an object at the scene's root. The scene owns it, and the loop later removes it by walking
// the roots, so a reference to it must not be kept beyond its row.
engine::SceneObject& object(const char* name, engine::Vec3 at = {}) {
  auto& o = engine::createObject(name);
  o.transform().setPosition(at);
  return o;
}

template <class C>
C& with(const char* name) {
  return object(name).addComponent<C>();
}

// The content is 400 wide and high in a view of 100, which leaves 300 to scroll on both axes. If
// it fitted the view there would be no distance for a normalized position to stand for.
ui::ScrollRect& scrollView() {
  auto& view = object("scroll");
  view.addComponent<ui::RectTransform>().setSizeDelta({100, 100});
  auto& content = engine::createObject("content", &view);
  auto& rect = content.addComponent<ui::RectTransform>();
  rect.setSizeDelta({400, 400});
  auto& scroll = view.addComponent<ui::ScrollRect>();
  scroll.content = &rect;
  scroll.horizontal = true;
  return scroll;
}

// Flat at 1.5 for the whole run, so a member given this curve lands half a distance past its end
// unless it clamps. It lives at namespace scope because members receive its address and use it
// after Create has returned.
const motion::Curve kOvershoot({{0, 1.5f, 0, 0}, {1, 1.5f, 0, 0}});

// The row functions run long after this one has returned, so they take the duration by copy. A new
// member needs a row that passes cb on to Create; otherwise the callback count fails.
std::vector<Row> rows() {
  const float d = 0.5f;
  return {
      {"Ani2Pos at 1.5 overshoots by half",
       [=](const AniCallback& cb) {
         auto& o = object("pos", {10, 0, 0});
         // Nothing clamps a position: from 10 towards 110 at 1.5 gives 10 + 1.5 * 100 = 160.
         Ani2Pos::Create(&o, {110, 0, 0}, d, 0, cb, &kOvershoot, false, false);
         return Checks{{}, [&o] { EXPECT_FLOAT_EQ(o.transform().position().x, 160); }};
       }},
      {"AniAlphaCanvasGroup",
       [=](const AniCallback& cb) {
         auto& g = with<ui::CanvasGroup>("group");
         AniAlphaCanvasGroup::Create(&g, 1, 0.25f, d, 0, cb, nullptr, false);
         return Checks{{}, [&g] { EXPECT_FLOAT_EQ(g.alpha, 0.25f); }};
       }},
      {"AniAlphaImage turns a red image white and fades it",
       [=](const AniCallback& cb) {
         auto& image = with<ui::Image>("image");
         image.setColor(kRed);
         AniAlphaImage::Create(&image, 1, 0, d, 0, cb, nullptr, false);
         // Green and blue start at 0 in the red image, so 255 in both during the run shows that
         // the member writes white and keeps nothing of the old colour. Alpha alone then moves
         // from 1 to 0.
         return Checks{[&image] {
                         EXPECT_EQ(image.color().g, 255);
                         EXPECT_EQ(image.color().b, 255);
                         EXPECT_GT(image.color().a, 0);
                       },
                       [&image] {
                         EXPECT_EQ(image.color(), (media::Color{255, 255, 255, 0}));
                       }};
       }},
      {"AniColor on an image",
       [=](const AniCallback& cb) {
         auto& image = with<ui::Image>("image");
         AniColor::Create(&image, kRedF, kBlueF, d, 0, cb, nullptr, false);
         return Checks{{}, [&image] { EXPECT_EQ(image.color(), kBlue); }};
       }},
      {"AniColor on a text label",
       [=](const AniCallback& cb) {
         auto& text = with<ui::Text>("text");
         // The same curve that carries a position past its end must not do so with a colour.
         // Unclamped, 1.5 would give red -0.5 and blue 1.5; clamped, it stays at the second
         // colour.
         AniColor::Create(&text, kRedF, kBlueF, d, 0, cb, &kOvershoot, false);
         return Checks{{}, [&text] { EXPECT_EQ(text.color(), kBlue) << "clamped at the second colour"; }};
       }},
      {"AniColor on a light",
       [=](const AniCallback& cb) {
         auto& light = with<ui::Light>("light");
         AniColor::Create(&light, kRedF, kBlueF, d, 0, cb, nullptr, false);
         return Checks{[&light] { EXPECT_GT(light.color.r, 0); }, [&light] { EXPECT_EQ(light.color, kBlue); }};
       }},
      {"AniImageFill",
       [=](const AniCallback& cb) {
         auto& image = with<ui::Image>("fill");
         AniImageFill::Create(&image, 1, 0.25f, d, 0, cb, nullptr, false);
         return Checks{{}, [&image] { EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f); }};
       }},
      {"AniLocalRat applies z",
       [=](const AniCallback& cb) {
         auto& o = object("rat");
         AniLocalRat* m = AniLocalRat::Create(&o, 10, 20, 90, d, 0, cb, nullptr, false);
         // All three angles are stored in m_end, but a transform's rotation is a single angle
         // here, so z alone shows in the result.
         EXPECT_EQ(m->m_end, (engine::Vec3{10, 20, 90}));
         return Checks{{}, [&o] { EXPECT_FLOAT_EQ(o.transform().localRotation(), 90); }};
       }},
      {"AniLocalRat2Rat",
       [=](const AniCallback& cb) {
         auto& o = object("rat2");
         AniLocalRat2Rat::Create(&o, 0, 0, 10, 0, 0, 50, d, 0, cb, nullptr, false);
         // Being above 10 soon after the start proves that the turn begins at the given first
         // angle and not at the object's own 0.
         return Checks{[&o] { EXPECT_GT(o.transform().localRotation(), 10); },
                       [&o] { EXPECT_FLOAT_EQ(o.transform().localRotation(), 50); }};
       }},
      {"AniLp2Lp",
       [=](const AniCallback& cb) {
         auto& o = object("lp");
         AniLp2Lp::Create(&o, 1, 2, 3, 4, 5, 6, d, 0, cb, nullptr, false, false);
         return Checks{{}, [&o] { EXPECT_EQ(o.transform().localPosition(), (engine::Vec3{4, 5, 6})); }};
       }},
      {"AniMatColor",
       [=](const AniCallback& cb) {
         auto& o = object("mat");
         auto& material = o.addComponent<ui::Material>();
         AniMatColor::Create(&o, &material, "_DarkColor", kRedF, kBlueF, d, 0, cb, nullptr, false);
         return Checks{{}, [&material] { EXPECT_EQ(material.getColor("_DarkColor"), kBlue); }};
       }},
      {"AniOffect increments add exactly the offset",
       [=](const AniCallback& cb) {
         auto& o = object("offect");
         // The offset is added in pieces, frame by frame. The end is compared exactly, so the
         // pieces must add up to 100 without any rounding left over.
         AniOffect::Create(&o, 0, 100, 0, d, 0, cb, nullptr, false, false);
         return Checks{[&o] { EXPECT_GT(o.transform().localPosition().y, 0); },
                       [&o] {
                         EXPECT_EQ(o.transform().localPosition(), (engine::Vec3{0, 100, 0}));
                       }};
       }},
      {"AniRatAngle in world angles",
       [=](const AniCallback& cb) {
         auto& parent = object("turned");
         // The turned parent separates world from local angles. To reach 45 in the world, the
         // child's local angle has to become 15; a member that wrote 45 locally would end at 75.
         parent.transform().setLocalRotation(30);
         auto& o = engine::createObject("rat", &parent);
         AniRatAngle::Create(&o, 0, 0, 45, d, 0, cb, nullptr, false);
         return Checks{{}, [&o] { EXPECT_NEAR(o.transform().rotation(), 45, 1e-3f); }};
       }},
      {"AniRotate",
       [=](const AniCallback& cb) {
         auto& o = object("rotate");
         AniRotate::Create(&o, 0, 0, -60, d, 0, cb, nullptr, false);
         return Checks{{}, [&o] { EXPECT_NEAR(o.transform().rotation(), -60, 1e-3f); }};
       }},
      {"AniRatAngleSync follows the game clock, not the value",
       [=](const AniCallback& cb) {
         auto& o = object("sync");
         AniRatAngleSync::Create(&o, 0, 0, 100, d, 0, cb, nullptr, false);
         // At 0.1 s of 0.5 s, a turn that followed the member's value evenly would stand near 20
         // of 100. Being past 99 already shows that the value does not drive it, and no end angle
         // is checked.
         return Checks{[&o] { EXPECT_GT(o.transform().rotation(), 99); }, {}};
       }},
      {"AniScale",
       [=](const AniCallback& cb) {
         auto& o = object("scale");
         AniScale::Create(&o, 0, 2, d, 0, cb, nullptr, false);
         return Checks{{}, [&o] { EXPECT_EQ(o.transform().localScale(), (engine::Vec3{2, 2, 2})); }};
       }},
      {"AniScaleGlobal under a parent of 2 ends at 0.5",
       [=](const AniCallback& cb) {
         auto& parent = object("parent");
         // A global scale of 1 under a parent of 2 needs a local scale of 1 / 2 = 0.5. Writing 1
         // locally would show the child at double size.
         parent.transform().setLocalScale({2, 2, 2});
         auto& o = engine::createObject("child", &parent);
         AniScaleGlobal::Create(&o, 1, 1, 1, d, 0, cb, nullptr, false);
         return Checks{{}, [&o] { EXPECT_EQ(o.transform().localScale(), (engine::Vec3{0.5f, 0.5f, 0.5f})); }};
       }},
      {"AniScaleX keeps y and z",
       [=](const AniCallback& cb) {
         auto& o = object("sx");
         // Three different factors, so that an axis overwritten by mistake shows up in the final
         // comparison.
         o.transform().setLocalScale({1, 3, 4});
         AniScaleX::Create(&o, 0, 2, d, 0, cb, nullptr, false);
         return Checks{{}, [&o] { EXPECT_EQ(o.transform().localScale(), (engine::Vec3{2, 3, 4})); }};
       }},
      {"AniScaleY keeps x and z",
       [=](const AniCallback& cb) {
         auto& o = object("sy");
         o.transform().setLocalScale({3, 1, 4});
         AniScaleY::Create(&o, 0, 2, d, 0, cb, nullptr, false);
         return Checks{{}, [&o] { EXPECT_EQ(o.transform().localScale(), (engine::Vec3{3, 2, 4})); }};
       }},
      {"AniScrollRectHor drives the horizontal position",
       [=](const AniCallback& cb) {
         auto& scroll = scrollView();
         // Kept from before the start, to show that driving x leaves the vertical position exactly
         // as it was.
         const float y = scroll.normalizedPosition().y;
         AniScrollRectHor::Create(&scroll, 0, 0.25f, d, 0, cb, nullptr, false);
         return Checks{{}, [&scroll, y] {
                         EXPECT_NEAR(scroll.normalizedPosition().x, 0.25f, 1e-4f);
                         EXPECT_EQ(scroll.normalizedPosition().y, y);
                       }};
       }},
      {"AniScrollRectVer drives the vertical position",
       [=](const AniCallback& cb) {
         auto& scroll = scrollView();
         AniScrollRectVer::Create(&scroll, 0, 0.75f, d, 0, cb, nullptr, false);
         return Checks{{}, [&scroll] { EXPECT_NEAR(scroll.normalizedPosition().y, 0.75f, 1e-4f); }};
       }},
      {"AniSize",
       [=](const AniCallback& cb) {
         auto& rect = with<ui::RectTransform>("size");
         AniSize::Create(&rect.object(), 10, 10, 200, 50, d, 0, cb, nullptr, false);
         return Checks{{}, [&rect] { EXPECT_EQ(rect.sizeDelta(), (engine::Vec2{200, 50})); }};
       }},
      {"AniTr2Tr does not follow its end",
       [=](const AniCallback& cb) {
         auto& from = object("from", {0, 0, 0});
         auto& to = object("to", {50, 60, 0});
         AniTr2Tr::Create(&from, &to, d, 0, cb, nullptr, false);
         // The end is moved after Create, well within the run. Landing on 50, 60 shows that the
         // position was read once, at the start.
         to.transform().setPosition({1000, 0, 0});
         return Checks{{}, [&from] { EXPECT_EQ(from.transform().position(), (engine::Vec3{50, 60, 0})); }};
       }},
      {"AniTranslate moves along its own axes",
       [=](const AniCallback& cb) {
         auto& o = object("translate");
         // A quarter turn points the object's own x axis along the world's y axis, so 100 along x
         // ends at 0, 100. The tolerance allows for the rounding of sine and cosine.
         o.transform().setLocalRotation(90);
         AniTranslate::Create(&o, 100, 0, 0, d, 0, cb, nullptr, false);
         return Checks{{}, [&o] {
                         EXPECT_NEAR(o.transform().position().x, 0, 1e-3f);
                         EXPECT_NEAR(o.transform().position().y, 100, 1e-3f);
                       }};
       }},
      {"AniBezierUIMove never moves or calls back",
       [=](const AniCallback& cb) {
         auto& o = object("inert", {3, 4, 0});
         // Create does return a member, but that member neither moves the object nor calls back,
         // hence the row's 0 callbacks. Code that waits for this callback would wait forever.
         EXPECT_NE(AniBezierUIMove::Create(&o, &o, d, 0, cb, nullptr, false), nullptr);
         return Checks{{}, [&o] { EXPECT_EQ(o.transform().position(), (engine::Vec3{3, 4, 0})); }};
       },
       0},
      {"a Create without a target calls back at once",
       [=](const AniCallback& cb) {
         // Without a target there is no member to return, yet the callback still runs once. A
         // chain of steps therefore goes on when its target is gone, and callers have to expect
         // the call before Create returns.
         EXPECT_EQ(AniAlphaImage::Create(nullptr, 1, 0, d, 0, cb, nullptr, false), nullptr);
         return Checks{};
       }},
      {"a member without its rect transform ends through End",
       [=](const AniCallback& cb) {
         auto& o = object("no rect");
         // The object has no RectTransform for AniSize to change. The member must still take the
         // normal way out, with one callback and its own removal, and not linger on the object.
         AniSize::Create(&o, 0, 0, 1, 1, d, 0, cb, nullptr, false);
         return Checks{{}, [&o] { EXPECT_EQ(o.getComponent<AniSize>(), nullptr); }};
       }},
  };
}

using AniMembers = MotionTest;

// Each row gets 0.1 s and then 0.6 s, 0.7 s in all for a run of 0.5 s, so members have ended when
// the end is checked. Counting calls, instead of noting that one happened, also catches a callback
// that fires twice.
TEST_F(AniMembers, EachMemberAppliesItsValuesAndEndsOnce) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    // Shared with the callback, which may be held by a member or a timer beyond this pass of the
    // loop. A plain local would then be a dangling reference.
    auto calls = std::make_shared<int>(0);
    engine::LogCapture log;
    const Checks checks = row.start(AniCallback::keyed(std::string("row"), [calls] { ++*calls; }));
    runFor(0.1f);
    if (checks.during) checks.during();
    runFor(0.6f);
    if (checks.after) checks.after();
    EXPECT_EQ(*calls, row.callbacks);
    // An ended member must have removed its component. One left behind would also be found in the
    // passes of later rows and be blamed on them.
    for (AniBase* member : engine::findObjectsOfType<AniBase>())
      if (row.callbacks > 0) ADD_FAILURE() << "a member is left: " << member->object().name();
    // Clears the scene for the next row but spares DelayFunction, an object that is not made by a
    // row and is kept across them.
    for (engine::SceneObject* root : engine::rootObjects())
      if (root->name() != "DelayFunction") engine::destroyImmediate(*root);
  }
}

// The end point is drawn at random, so 30 drops are made and every one is checked. Around the
// start at x = 5, z = 5 it lies between sqrt(0.7), about 0.837, and the full radius 1, at the
// given height -3.
TEST_F(AniMembers, BezierDropLandsWithinItsRingAtItsHeight) {
  for (int i = 0; i < 30; ++i) {
    auto& o = object("drop", {5, 0, 5});
    AniBezierDrop* drop = AniBezierDrop::Create(&o, 2, -3, 1, 0.25f, 0, {}, nullptr, false);
    const engine::Vec3 e = drop->m_end;
    const float ring = std::hypot(e.x - 5, e.z - 5);
    EXPECT_GE(ring, std::sqrt(0.7f) - 1e-4f);
    EXPECT_LE(ring, 1 + 1e-4f);
    EXPECT_EQ(e.y, -3);
    // The high point stands 40 % of the way to the end: an end at x = 6 puts it at 5 + 1 * 0.4 =
    // 5.4. Its height is the given 2, whatever the end point.
    EXPECT_NEAR(drop->m_high.x, 5 + (e.x - 5) * 0.4f, 1e-5f);
    EXPECT_EQ(drop->m_high.y, 2);
  }
  runFor(0.4f);
  for (AniBase* member : engine::findObjectsOfType<AniBase>()) ADD_FAILURE() << member->object().name();
  for (engine::SceneObject* root : engine::rootObjects())
    if (root->name() == "drop") {
      EXPECT_EQ(root->transform().position().y, -3);
    }
}

// Stopping differs from ending: the component goes, the colour stays where it was and the callback
// is not made. The stop has to name the same member type that Create used.
TEST_F(AniMembers, StopCancelsAColourMemberUnderItsOwnKey) {
  auto& image = with<ui::Image>("image");
  int calls = 0;
  AniColor::Create(&image, kRedF, kBlueF, 1, 0, AniCallback::keyed(std::string("c"), [&calls] { ++calls; }), nullptr,
                   false);
  runFor(0.2f);
  AniBase::Shop<AniColor>(image.object());
  const media::Color stopped = image.color();
  // With the 0.2 s before, this passes the full second the run would have taken, so a late
  // callback or a last colour write would still be caught.
  runFor(1.2f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(image.color(), stopped);
  EXPECT_EQ(image.getComponent<AniColor>(), nullptr);
}

}  // namespace
