/*
 * Simulates a particle effect step by step. advance() first ages and moves the live particles and
 * drops the expired ones, then emits, so new particles begin the next step at the origin with age
 * 0. play() only resets the cycle and marks the burst as due.
 */
#include "platform/motion/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace motion {

ParticleSystem::ParticleSystem(ParticleSettings settings, std::uint32_t seed)
    : settings_(std::move(settings)), rng_(seed ? seed : 1) {}

void ParticleSystem::play() {
  emitting_ = true;
  burstDue_ = true;
  cycleTime_ = 0.0;
  emitCarry_ = 0.0;
  if (wake_) wake_();
}

void ParticleSystem::stop(bool clear) {
  emitting_ = false;
  burstDue_ = false;
  if (clear) particles_.clear();
}

float ParticleSystem::random01() {
  // xorshift32: small, fast and enough for where sparks fly.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The upper 24 bits fit a float exactly, which keeps the result at 0 or more and below 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::emit(int count) {
  // Settings may lower the limit while particles live: 50 live with a limit of 20 leaves room for
  // 0, not -30.
  const int room = std::max(settings_.maxParticles - static_cast<int>(particles_.size()), 0);
  count = std::min(count, room);
  for (int i = 0; i < count; ++i) {
    const float angle = random01() * 2.0f * std::numbers::pi_v<float>;
    const float speed = settings_.speed * (0.5f + 0.5f * random01());
    Particle p;
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    p.lifetime = settings_.lifetime;
    p.size = settings_.size;
    particles_.push_back(p);
  }
}

void ParticleSystem::advance(double dt) {
  const float step = static_cast<float>(dt > 0.0 ? dt * speed_ : 0.0);

  for (Particle& p : particles_) {
    p.age += step;
    p.vy -= settings_.gravity * step;
    p.x += p.vx * step;
    p.y += p.vy * step;
    // A lifetime of 0 counts as fully lived, which avoids dividing by zero.
    const float life = p.lifetime > 0.0f ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
    p.size = settings_.size * (1.0f - 0.5f * life);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!emitting_) return;
  if (burstDue_) {
    burstDue_ = false;
    emit(settings_.burst);
  }
  double left = step;
  while (emitting_ && left > 0.0) {
    const double cycleLeft = std::max(static_cast<double>(settings_.duration) - cycleTime_, 0.0);
    const double take = std::min(left, cycleLeft);
    // At 20 per second a step of 0.016 s adds 0.32; the fourth reaches 1.28, emits one particle
    // and carries 0.28 on.
    emitCarry_ += take * settings_.rate;
    const int whole = static_cast<int>(emitCarry_);
    emitCarry_ -= whole;
    emit(whole);
    cycleTime_ += take;
    left -= take;
    if (cycleTime_ < settings_.duration) break;
    if (!settings_.loop) {
      emitting_ = false;
      break;
    }
    cycleTime_ = 0.0;
    emit(settings_.burst);
    // A looping cycle of no length uses up none of the step, so without this break the loop would
    // not end.
    if (!(settings_.duration > 0.0f)) break;
  }
  // A step of 0 skips the loop above, so a one-shot of duration 0 is ended here, after its burst.
  if (emitting_ && !settings_.loop && cycleTime_ >= settings_.duration) emitting_ = false;
}

}  // namespace motion
