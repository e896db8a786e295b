#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/data/LocalData.h"
#include "core/data/SharedPrefStore.h"
#include "core/hotupdate/HotUpdate.h"
#include "platform/engine/Engine.h"
#include "platform/net/FrameHttp.h"
#include "platform/ui/Button.h"
#include "tests/fakes/FakeContentServer.h"
#include "tests/fakes/TempFolder.h"

// A clean engine, a real preference store and cache folder in a temporary folder, and the content server on
// 127.0.0.1. restart() is a new start of the program: the engine and the memory caches are cleared, the
// preferences and the cache stay on disk.
class HotUpdateTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    engine::reset();
    ASSERT_TRUE(core::openSharedPrefStore(folder / "data"));
    engine::registerScene(HotUpdate::kGameScene, [] { engine::createObject("Game"); });
  }
  void TearDown() override {
    engine::reset();
    net::shutdownFrameClient();
    engine::time::setTimeScale(1);
  }

  void restart() {
    engine::reset();
    net::shutdownFrameClient();
    ASSERT_TRUE(core::openSharedPrefStore(folder / "data"));
  }

  HotUpdateSettings settings() const {
    HotUpdateSettings s;
    s.baseUrl = content.base();
    s.cacheFolder = cacheFolder();
    s.requestTimeout = std::chrono::milliseconds(2000);
    return s;
  }
  std::filesystem::path cacheFolder() const { return folder / "bundles"; }

  HotUpdate& startUpdater(HotUpdateSettings s) {
    HotUpdate& updater = engine::createObject("HotUpdate").addComponent<HotUpdate>();
    updater.settings = std::move(s);
    engine::stepFrame(kFrame);  // start
    return updater;
  }
  HotUpdate& startUpdater() { return startUpdater(settings()); }

  // Frames, with a pause for the loopback server, until the condition holds or ten seconds of wall time
  // have passed.
  static bool runUntil(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      engine::stepFrame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  static bool inGameScene() { return engine::activeSceneName() == HotUpdate::kGameScene; }
  static bool runUntilGameScene() { return runUntil(inGameScene); }

  // Runs a new updater until the list is read, presses start and runs until the game scene.
  void runUpdateThroughButton() {
    HotUpdate& updater = startUpdater();
    ASSERT_TRUE(runUntil([&] { return updater.listRead(); }));
    ASSERT_NE(updater.startButton(), nullptr);
    updater.startButton()->click();
    ASSERT_TRUE(runUntilGameScene());
  }

  fakes::TempFolder folder;
  fakes::FakeContentServer content;
};
