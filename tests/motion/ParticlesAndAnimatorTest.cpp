/*
 * Steps particle systems and animators by hand, without an engine, and checks what they hold or
 * report after a given number of frames. The particle tests share the sparks settings and the run
 * helper, so their expected counts follow from rate, burst, lifetime and duration. A system does
 * nothing until play is called, and the animator tests likewise move time only through advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/motion/Animator.h"
#include "platform/motion/ParticleSystem.h"

namespace motion {
namespace {

constexpr double kDt = 1.0 / 64.0;

// At 64 frames per second, a rate of 32 is half a particle per frame, and a lifetime of 0.5 s is
// 32 frames.
ParticleSettings sparks() {
  ParticleSettings s;
  s.sprite = "spark";
  s.duration = 1.0f;
  s.lifetime = 0.5f;
  s.rate = 32.0f;
  s.burst = 5;
  s.maxParticles = 1000;
  return s;
}

void run(ParticleSystem& system, int frames) {
  for (int i = 0; i < frames; ++i) system.advance(kDt);
}

TEST(Particles, EmitBurstAndRateForTheDurationThenDieOut) {
  ParticleSystem system(sparks());
  EXPECT_FALSE(system.isAlive());
  system.play();
  run(system, 1);
  EXPECT_EQ(system.particles().size(), 5u);  // the burst; the rate owes half a particle
  run(system, 15);
  EXPECT_EQ(system.particles().size(), 5u + 8u);  // 0.25 s at 32 per second
  // This brings the total to 64 frames, the full duration of 1 s. Emission is over, but particles
  // born near the end are still living.
  run(system, 48);
  EXPECT_FALSE(system.isEmitting());
  EXPECT_TRUE(system.isAlive());
  run(system, 32);  // the last ones outlive the emission by their lifetime
  EXPECT_FALSE(system.isAlive());
}

TEST(Particles, StopSpeedCapAndSeedAreHonoured) {
  ParticleSystem a(sparks(), 7);
  ParticleSystem b(sparks(), 7);
  a.play();
  b.play();
  run(a, 10);
  run(b, 10);
  ASSERT_EQ(a.particles().size(), b.particles().size());
  // The same seed and the same steps must give identical positions, so the comparison is exact.
  for (std::size_t i = 0; i < a.particles().size(); ++i) EXPECT_EQ(a.particles()[i].x, b.particles()[i].x);

  a.setPlaybackSpeed(0.0f);
  // Plain auto makes a copy even if particles returns a reference, so the later state is compared
  // with a true snapshot.
  const auto frozen = a.particles();
  run(a, 100);
  ASSERT_EQ(a.particles().size(), frozen.size());
  EXPECT_EQ(a.particles().back().age, frozen.back().age);

  // A plain stop ends only the emission, and the living particles need up to 32 frames to die;
  // with clear set they go at once.
  b.stop();
  run(b, 32);
  EXPECT_FALSE(b.isAlive());
  b.play();
  b.stop(/*clear=*/true);
  EXPECT_FALSE(b.isAlive());

  ParticleSettings capped = sparks();
  capped.burst = 50;
  capped.maxParticles = 12;
  ParticleSystem c(capped);
  c.play();
  run(c, 10);
  EXPECT_EQ(c.particles().size(), 12u);
}

TEST(Particles, LoopingSystemKeepsEmittingAndParticlesFadeAndShrink) {
  ParticleSettings s = sparks();
  s.loop = true;
  ParticleSystem system(s);
  system.play();
  // Five seconds are five times the duration, so only looping can keep the emission going.
  run(system, 64 * 5);
  EXPECT_TRUE(system.isEmitting());
  for (const Particle& p : system.particles()) {
    EXPECT_GT(p.alpha(), 0.0f);
    EXPECT_LE(p.alpha(), 1.0f);
    EXPECT_LE(p.size, s.size);
    EXPECT_GE(p.size, s.size / 2);
  }
}

TEST(Animator, ParametersDefaultAndKeepTheirValues) {
  Animator animator;
  EXPECT_EQ(animator.getInteger("state"), 0);
  EXPECT_FALSE(animator.getBool("open"));
  animator.setInteger("state", 3);
  animator.setBool("open", true);
  animator.setInteger("state", -2);
  EXPECT_EQ(animator.getInteger("state"), -2);
  EXPECT_TRUE(animator.getBool("open"));
}

TEST(Animator, LoopNoticesComeOnTimeAndStopWhenTheStateChanges) {
  Animator animator;
  std::vector<std::string> log;
  animator.addLoopListener([&](const std::string& state, int loop) {
    log.push_back(state + std::to_string(loop));
    // Changing the state inside the notice must also drop the loops still owed by the same large
    // step.
    if (loop == 3) animator.play("rest", 0.0f);
  });
  animator.play("wave", 0.5f);
  for (int i = 0; i < 31; ++i) animator.advance(kDt);
  EXPECT_TRUE(log.empty());
  animator.advance(kDt);
  EXPECT_EQ(log, std::vector<std::string>{"wave1"});
  animator.advance(5.0);  // would be ten loops; the third switches to a state without loops
  EXPECT_EQ(log, (std::vector<std::string>{"wave1", "wave2", "wave3"}));
  EXPECT_EQ(animator.state(), "rest");
}

}  // namespace
}  // namespace motion
