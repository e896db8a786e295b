#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

// Every engine test starts and ends with a clean engine.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::reset(); }
  void TearDown() override { engine::reset(); }

  static void frames(int n) {
    for (int i = 0; i < n; ++i) engine::stepFrame(1.0f / 60.0f);
  }

  // Outlives the components that write to it: TearDown's reset runs their destroy hooks.
  std::vector<std::string> journal;
};

// Writes each hook it receives, prefixed with its object's name, to a shared journal.
class Recorder : public engine::Component {
 public:
  explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }

 private:
  void note(const char* hook) { journal_->push_back(name() + "." + hook); }
  std::vector<std::string>* journal_;
};
