#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/motion/AnimatedComponent.h"
#include "platform/motion/Animator.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/motion/ParticleSystem.h"
#include "platform/motion/SkeletonPlayer.h"

// The motion players as scene components, advanced in the animation phase of each frame.
namespace motion {

// A skeletal animation on an object. The renderer draws a placeholder from skeletonName(),
// player().skin() and player().currentAnimation().
class SkeletonComponent final : public AnimatedComponent {
 public:
  SkeletonComponent();

  // Loads the skeleton asset by name; false (and a log line from the loader) when it is missing.
  bool setSkeleton(std::string_view assetName, std::string_view skin = {});
  void setSkeletonData(std::shared_ptr<const SkeletonData> data, std::string name, std::string_view skin = {});
  const std::string& skeletonName() const { return name_; }

  // Track 0. An animation the skeleton lacks logs a warning and completes on the next frame.
  bool play(std::string_view animation, bool loop);

  SkeletonPlayer& player() { return player_; }
  const SkeletonPlayer& player() const { return player_; }

  void animate(float dt) override { player_.advance(dt); }
  bool hasWork() const override { return player_.isRunning(); }
  bool animateThenHasWork(float dt) override {
    animate(dt);
    return hasWork();
  }

 private:
  SkeletonPlayer player_;
  std::string name_;
};

// Clip animations on an object: a clip's scale sets the local x and y scale, its x and y the
// local position, and its alpha goes to the alpha sink (where the UI's group or image plugs in;
// without one the alpha is dropped).
class ClipComponent final : public AnimatedComponent {
 public:
  ClipComponent();

  // Adds the clip asset under its own name; false when it is missing.
  bool addClip(std::string_view assetName);
  void addClip(const ClipData& clip, std::string_view name) { player_.addClip(clip, name); }
  void addClip(std::shared_ptr<const ClipData> clip, std::string_view name) { player_.addClip(std::move(clip), name); }
  bool play(std::string_view name) { return player_.play(name); }
  float length(std::string_view name) const { return player_.length(name); }
  bool isPlaying() const { return player_.isPlaying(); }

  void setAlphaSink(std::function<void(float)> sink) { alphaSink_ = std::move(sink); }

  ClipPlayer& player() { return player_; }
  void animate(float dt) override { player_.advance(dt); }
  bool hasWork() const override { return player_.isPlaying(); }
  // Switched off or going, it is no longer stepped: it leaves the phase's shared clock, if it follows one.
  void onDisable() override { player_.leaveClock(); }
  bool animateThenHasWork(float dt) override {
    animate(dt);
    return hasWork();
  }

 private:
  void apply(const ClipSample& sample);

  ClipPlayer player_;
  std::function<void(float)> alphaSink_;
};

// A particle effect at its object's position; the renderer draws system().particles() as
// settings().sprite around the object.
class ParticleComponent final : public AnimatedComponent {
 public:
  ParticleComponent();

  bool playOnEnable = false;

  void onEnable() override {
    if (playOnEnable) system_.play();
  }
  void play() { system_.play(); }
  void stop(bool clear = false) { system_.stop(clear); }

  ParticleSystem& system() { return system_; }
  const ParticleSystem& system() const { return system_; }
  void animate(float dt) override { system_.advance(dt); }
  // Live particles still move and fade after emission stops.
  bool hasWork() const override { return system_.isAlive(); }

 private:
  ParticleSystem system_;
};

class AnimatorComponent final : public AnimatedComponent {
 public:
  AnimatorComponent();

  Animator& animator() { return animator_; }
  void animate(float dt) override { animator_.advance(dt); }
  bool hasWork() const override { return animator_.isRunning(); }
  bool animateThenHasWork(float dt) override {
    animate(dt);
    return hasWork();
  }

 private:
  Animator animator_;
};

// Makes the components above available to templates as "Skeleton", "ClipAnimation",
// "ParticleSystem" and "Animator" (fields in MotionComponents.cpp). Idempotent.
void registerMotionComponentTypes();

}  // namespace motion
