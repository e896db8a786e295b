#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace motion {

struct ParticleSettings {
  std::string sprite;     // drawn as this sprite, tinted and faded
  float duration = 1.0f;  // seconds of emission per cycle
  bool loop = false;      // start a new cycle after each one
  float lifetime = 0.5f;  // seconds each particle lives
  float rate = 20.0f;     // particles per second while emitting
  int burst = 0;          // particles at the start of each cycle
  float speed = 100.0f;   // units per second, in a random direction
  float size = 16.0f;     // units across at birth; particles shrink to half
  float gravity = 0.0f;   // units per second squared, downward
  int maxParticles = 200;
};

// A particle relative to its system's origin.
struct Particle {
  float x = 0.0f;
  float y = 0.0f;
  float vx = 0.0f;
  float vy = 0.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 1.0f;

  float alpha() const { return lifetime > 0.0f ? 1.0f - age / lifetime : 0.0f; }
};

// The particle stand-in: emits simple sprites for a while and lets them fade. Directions come
// from the system's own seeded generator, so a run is the same each time.
class ParticleSystem {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}, std::uint32_t seed = 1);

  const ParticleSettings& settings() const { return settings_; }
  void setSettings(const ParticleSettings& settings) { settings_ = settings; }
  void setSeed(std::uint32_t seed) { rng_ = seed ? seed : 1; }

  // Starts a new cycle (the burst comes with the next step); live particles stay.
  void play();
  // Stops emitting; with clear, live particles go too.
  void stop(bool clear = false);
  bool isEmitting() const { return emitting_; }
  // Emitting or with particles still on screen.
  bool isAlive() const { return emitting_ || !particles_.empty(); }

  // Called by each play(), so that whoever advances the system knows it has work again.
  void setOnWake(std::function<void()> wake) { wake_ = std::move(wake); }

  void setPlaybackSpeed(float speed) { speed_ = speed > 0.0f ? speed : 0.0f; }
  float playbackSpeed() const { return speed_; }

  void advance(double dt);
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  void emit(int count);
  float random01();

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  std::function<void()> wake_;
  double cycleTime_ = 0.0;
  double emitCarry_ = 0.0;  // fraction of a particle owed by the rate
  std::uint32_t rng_;
  float speed_ = 1.0f;
  bool emitting_ = false;
  bool burstDue_ = false;
};

}  // namespace motion
