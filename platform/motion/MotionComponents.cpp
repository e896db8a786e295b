/*
 * Connects four motion players to scene components and lets templates build them. Each constructor
 * gives its player a wake callback that leads to the component's wakeUp(), while time flows the
 * other way, from animate() into the player. Clip samples come back through apply(), which writes
 * them to the object's transform. The template readers use the same setters and play calls as
 * other code, and their order matters where one call resets or looks up what another one set.
 */
#include "platform/motion/MotionComponents.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/motion/MotionAssets.h"

namespace motion {

SkeletonComponent::SkeletonComponent() {
  // The callback holds a bare this. It stays valid because player_ is a member and goes away with
  // the component.
  player_.setOnWake([this] { wakeUp(); });
}

bool SkeletonComponent::setSkeleton(std::string_view assetName, std::string_view skin) {
  // A failed load returns before anything is touched, so the former skeleton, skin and track stay
  // as they were.
  auto data = loadSkeleton(assetName);
  if (!data) return false;
  setSkeletonData(std::move(data), std::string(assetName), skin);
  return true;
}

void SkeletonComponent::setSkeletonData(std::shared_ptr<const SkeletonData> data, std::string name,
                                        std::string_view skin) {
  name_ = std::move(name);
  // Setting the data clears the track, so a play() has to come after this call, not before it.
  player_.setData(std::move(data), skin);
}

bool SkeletonComponent::play(std::string_view animation, bool loop) {
  // False does not mean that nothing changed: the player has already replaced the former animation
  // with an empty one of duration 0.
  if (player_.play(SkeletonPlayer::kTrack, animation, loop)) return true;
  engine::logWarning("skeleton \"" + name_ + "\" has no animation \"" + std::string(animation) + "\"");
  return false;
}

ClipComponent::ClipComponent() : AnimatedComponent(Kind::Clip) {
  player_.setApply([this](const ClipSample& s) { apply(s); });
  // A piece makes two clip components: a plain function spares each a function object.
  player_.setOnWake([](void* self) { static_cast<ClipComponent*>(self)->wakeUp(); }, this);
}

ParticleComponent::ParticleComponent() {
  system_.setOnWake([this] { wakeUp(); });
}

AnimatorComponent::AnimatorComponent() {
  animator_.setOnWake([this] { wakeUp(); });
}

bool ClipComponent::addClip(std::string_view assetName) {
  auto clip = loadClip(assetName);
  if (!clip) return false;
  player_.addClip(std::move(clip), assetName);
  return true;
}

void ClipComponent::apply(const ClipSample& s) {
  engine::Transform& t = transform();
  if (s.scale) {
    // The old scale is read for its z alone: a sample of 1.5 on a scale of (1, 1, 2) gives (1.5,
    // 1.5, 2).
    const engine::Vec3 old = t.localScale();
    t.setLocalScale({*s.scale, *s.scale, old.z});
  }
  if (s.x || s.y) {
    // Axes the sample lacks keep their present value: x = 10 alone turns (3, 4, 0) into (10, 4,
    // 0).
    engine::Vec3 p = t.localPosition();
    if (s.x) p.x = *s.x;
    if (s.y) p.y = *s.y;
    t.setLocalPosition(p);
  }
  if (s.alpha && alphaSink_) alphaSink_(*s.alpha);
}

namespace {

void readSkeleton(SkeletonComponent& c, const engine::TemplateFields& f) {
  c.useUnscaledTime = f.get<bool>("unscaledTime", false);
  const auto skeleton = f.get<std::string>("skeleton", "");
  // Without a skeleton that loads, the time scale and the animation are not read; unscaledTime is
  // already set by then.
  if (skeleton.empty() || !c.setSkeleton(skeleton, f.get<std::string>("skin", ""))) return;
  c.player().setTimeScale(f.get<float>("timeScale", 1.0f));
  const auto animation = f.get<std::string>("animation", "");
  if (!animation.empty()) c.play(animation, f.get<bool>("loop", false));
}

void readClips(ClipComponent& c, const engine::TemplateFields& f) {
  c.useUnscaledTime = f.get<bool>("unscaledTime", false);
  // A clip that fails to load is skipped and the others are still added. All go in before play,
  // which picks one by name.
  for (const auto& name : f.get<std::vector<std::string>>("clips", {})) c.addClip(name);
  const auto play = f.get<std::string>("play", "");
  if (!play.empty()) c.play(play);
}

void readParticles(ParticleComponent& c, const engine::TemplateFields& f) {
  // The struct's own defaults serve as fallbacks, so a template without "rate" gets 20 particles
  // per second.
  ParticleSettings s;
  s.sprite = f.get<std::string>("sprite", s.sprite);
  s.duration = f.get<float>("duration", s.duration);
  s.loop = f.get<bool>("loop", s.loop);
  s.lifetime = f.get<float>("lifetime", s.lifetime);
  s.rate = f.get<float>("rate", s.rate);
  s.burst = f.get<int>("burst", s.burst);
  s.speed = f.get<float>("speed", s.speed);
  s.size = f.get<float>("size", s.size);
  s.gravity = f.get<float>("gravity", s.gravity);
  s.maxParticles = f.get<int>("maxParticles", s.maxParticles);
  c.system().setSettings(s);
  c.system().setPlaybackSpeed(f.get<float>("playbackSpeed", 1.0f));
  // Only stored here; onEnable() reads it and starts the system.
  c.playOnEnable = f.get<bool>("playOnEnable", false);
  c.useUnscaledTime = f.get<bool>("unscaledTime", false);
}

void readAnimator(AnimatorComponent& c, const engine::TemplateFields& f) {
  Animator& a = c.animator();
  // Parameters are set before the state is played, so the animator already holds them when it
  // starts.
  for (const auto& [name, value] : f.get<std::map<std::string, int>>("integers", {})) a.setInteger(name, value);
  for (const auto& [name, value] : f.get<std::map<std::string, bool>>("bools", {})) a.setBool(name, value);
  const auto state = f.get<std::string>("state", "");
  if (!state.empty()) a.play(state, f.get<float>("loopSeconds", 0.0f));
  c.useUnscaledTime = f.get<bool>("unscaledTime", false);
}

}  // namespace

void registerMotionComponentTypes() {
  // The initializer of a function-local static runs once, even with several threads calling, so
  // later calls register nothing.
  static const bool registered = [] {
    engine::registerComponentType<SkeletonComponent>("Skeleton", readSkeleton);
    engine::registerComponentType<ClipComponent>("ClipAnimation", readClips);
    engine::registerComponentType<ParticleComponent>("ParticleSystem", readParticles);
    engine::registerComponentType<AnimatorComponent>("Animator", readAnimator);
    return true;
  }();
  (void)registered;
}

}  // namespace motion
