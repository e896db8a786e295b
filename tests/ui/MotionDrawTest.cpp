/*
 * Draws skeleton placeholders and particles offscreen and judges them by the pixels. In each pair
 * a motion component holds the state and a graphic on the same object draws it: frame() moves the
 * state on, draw() returns a picture, and at() and litIn() read it at offsets from the centre.
 * Since the background is black, lit pixels are what the graphics drew. The last test builds the
 * graphics from a JSON template instead and checks their fields.
 */
#include "tests/ui/support/OffscreenUiFixture.h"

#include "platform/engine/Templates.h"
#include "platform/motion/MotionComponents.h"
#include "platform/ui/ParticleGraphic.h"
#include "platform/ui/SkeletonPlaceholder.h"

namespace ui {
namespace {

// One channel above 60 is enough, so pure colours count as well as white, while black and very
// dark pixels don't.
bool lit(media::Color c) {
  return c.r > 60 || c.g > 60 || c.b > 60;
}

class MotionDraw : public OffscreenUiTest {
 protected:
  static int litIn(const media::Image& image, Vec2 centre, Vec2 size) { return count(image, centre, size, lit); }
};

// Supplies the skin and animation names that the placeholder's label has to show.
std::shared_ptr<const motion::SkeletonData> hero() {
  auto data = std::make_shared<motion::SkeletonData>();
  data->name = "hero";
  data->skins = {"red", "blue"};
  data->animations = {{"idle", 1.0f, true, {}}, {"jump", 0.5f, false, {}}};
  return data;
}

TEST_F(MotionDraw, SkeletonPlaceholderShowsSkinAndAnimationInItsBox) {
  engine::SceneObject& o = box("Hero", {0, 0}, {300, 120});
  auto& skeleton = o.addComponent<motion::SkeletonComponent>();
  skeleton.setSkeletonData(hero(), "hero", "blue");
  auto& placeholder = o.addComponent<SkeletonPlaceholder>();
  placeholder.setColor({0, 0, 0, 255});  // a black box, so only the text lights pixels
  ASSERT_TRUE(skeleton.play("jump", false));
  frame();

  media::Image shown = draw();
  // Blue is the second skin in the data, so a label that simply took the first one would fail
  // here.
  EXPECT_EQ(placeholder.label(), "blue\njump");
  const int textPixels = litIn(shown, {0, 0}, {300, 120});
  EXPECT_GT(textPixels, 50);
  // This area covers y from 140 to 260, while the box ends at 60.
  EXPECT_EQ(litIn(shown, {0, 200}, {300, 120}), 0);  // nothing outside the box

  // A new skin and animation show on the next draw; the box takes the graphic's colour.
  skeleton.player().setSkin("red");
  placeholder.setColor({0, 0, 200, 255});
  ASSERT_TRUE(skeleton.play("idle", true));
  frame();
  shown = draw();
  EXPECT_EQ(placeholder.label(), "red\nidle");
  // Five units in from the box's upper left corner, clear of the centred text, so the plain box
  // colour shows.
  EXPECT_EQ(at(shown, {-145, 55}), (media::Color{0, 0, 200, 255}));

  // Clear ink on a black box lights nothing.
  placeholder.setColor({0, 0, 0, 255});
  placeholder.textColor.a = 0;
  EXPECT_EQ(litIn(draw(), {0, 0}, {300, 120}), 0);
}

TEST_F(MotionDraw, SkeletonPlaceholderWithoutSkeletonDrawsTheBoxAlone) {
  auto& placeholder = box("Empty", {0, 0}, {200, 100}).addComponent<SkeletonPlaceholder>();
  placeholder.setColor({0, 0, 0, 255});
  // With no skeleton component on the object the label is empty, and the black box lights nothing.
  EXPECT_EQ(placeholder.label(), "");
  EXPECT_EQ(litIn(draw(), {0, 0}, {200, 100}), 0);
}

TEST_F(MotionDraw, ParticlesAreDrawnWhereTheyAreAndGoneAfterLifetimeOrStop) {
  struct Case {
    const char* name;
    bool stopAndClear;  // else the particles run out their lifetime
  };
  for (const Case& c : {Case{"lifetime", false}, Case{"stop", true}}) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& o = box("Sparks", {100, -50}, {10, 10});
    auto& particles = o.addComponent<motion::ParticleComponent>();
    motion::ParticleSettings settings;
    settings.sprite = "no-such-sprite";  // falls back to a disc
    // A single burst and a rate of 0 fix the number of particles at six, which the count below
    // relies on.
    settings.burst = 6;
    settings.rate = 0;
    settings.speed = 300;
    settings.size = 20;
    settings.lifetime = 0.5f;
    settings.duration = 0.1f;
    particles.system().setSettings(settings);
    auto& graphic = o.addComponent<ParticleGraphic>();
    graphic.setColor({255, 0, 0, 255});
    particles.play();
    // Lets the particles leave the emitter while they are still within their lifetime.
    for (int i = 0; i < 6; ++i) frame();

    ASSERT_EQ(particles.system().particles().size(), 6u);
    media::Image shown = draw();
    for (const motion::Particle& p : particles.system().particles()) {
      // Particle positions are relative to their object, so its place at (100, -50) is added.
      const media::Color centre = at(shown, {100 + p.x, -50 + p.y});
      EXPECT_GT(centre.r, 100) << p.x << "," << p.y;  // red faded by the particle's alpha
      EXPECT_EQ(centre.g, 0);
    }
    // At speed 300 for half a second a particle covers 150 units; this area is more than twice as
    // far from the emitter.
    EXPECT_EQ(litIn(shown, {-200, 300}, {100, 100}), 0);  // far from every particle

    // Stopping with true has to empty the system at once, with no frame in between; otherwise 40
    // more frames outlast the half-second lifetime.
    if (c.stopAndClear)
      particles.stop(true);
    else
      for (int i = 0; i < 40; ++i) frame();
    EXPECT_TRUE(particles.system().particles().empty());
    EXPECT_EQ(litIn(draw(), {100, -50}, {400, 400}), 0);
    // The next case uses the same scene and the same spot, so this object has to be gone first.
    engine::destroy(o);
    frame();
  }
}

TEST_F(MotionDraw, FadedParticlesAreDimmerThanFreshOnes) {
  engine::SceneObject& o = box("Glow", {0, 0}, {10, 10});
  auto& particles = o.addComponent<motion::ParticleComponent>();
  motion::ParticleSettings settings;
  settings.burst = 1;
  settings.rate = 0;
  // With no speed the particle stays in the middle, so both samples read the same one at different
  // ages.
  settings.speed = 0;
  settings.size = 30;
  settings.lifetime = 1.0f;
  particles.system().setSettings(settings);
  o.addComponent<ParticleGraphic>();
  particles.play();
  frame();
  const int fresh = at(draw(), {0, 0}).r;
  // Long enough to fade clearly but short of the full lifetime, so some light is left.
  for (int i = 0; i < 30; ++i) frame();
  const int faded = at(draw(), {0, 0}).r;
  EXPECT_GT(fresh, 200);
  EXPECT_LT(faded, fresh - 80);
  EXPECT_GT(faded, 0);
}

TEST_F(MotionDraw, TemplatesBuildBothDrawablesWithTheirFields) {
  const auto tree = nlohmann::json::parse(R"({"components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [200, 80]}},
      {"type": "SkeletonPlaceholder", "fields": {"color": "#102030", "textColor": "#00FF00", "fontSize": 30}},
      {"type": "ParticleGraphic", "fields": {"color": "#FF000080"}}]})");
  engine::SceneObject* o = engine::instantiateTree(tree, canvasObject, "Effect");
  ASSERT_NE(o, nullptr);
  const auto* placeholder = o->getComponent<SkeletonPlaceholder>();
  ASSERT_NE(placeholder, nullptr);
  // Six hex digits leave the colour opaque; the eight-digit particle colour below brings its own
  // alpha, 0x80.
  EXPECT_EQ(placeholder->color(), (media::Color{0x10, 0x20, 0x30, 255}));
  EXPECT_EQ(placeholder->textColor, (media::Color{0, 255, 0, 255}));
  EXPECT_EQ(placeholder->fontSize, 30);
  const auto* particles = o->getComponent<ParticleGraphic>();
  ASSERT_NE(particles, nullptr);
  EXPECT_EQ(particles->color(), (media::Color{255, 0, 0, 0x80}));
  // The template doesn't mention this field: particles start out not taking touches, so they don't
  // block what lies below them.
  EXPECT_FALSE(particles->raycastTarget());
}

}  // namespace
}  // namespace ui
