/*
 * Checks what a reset does: it destroys live objects, runs the registered callbacks by layer, and
 * puts back the developer build flag. The callbacks and a component's destroy hook append to one
 * shared list, whose order the first test then compares.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/BuildKind.h"
#include "platform/engine/Component.h"
#include "platform/engine/Reset.h"
#include "platform/engine/World.h"

namespace {

std::vector<std::string> ran;

struct Recorder : engine::Component {
  void onDestroy() override { ran.push_back("object"); }
};

TEST(ResetRegistry, RunsAfterObjectsHighestLayerFirstAndReplacesByKey) {
  ran.clear();
  engine::registerReset("test.core", engine::ResetLayer::Core, [] { ran.push_back("core"); });
  engine::registerReset("test.screens", engine::ResetLayer::Screens, [] { ran.push_back("screens"); });
  engine::registerReset("test.core2", engine::ResetLayer::Core, [] { ran.push_back("core2"); });
  engine::registerReset("test.throws", engine::ResetLayer::Sdk, [] { throw std::runtime_error("boom"); });
  // Registers an existing key again: the new callback takes over the old one's place, so it still
  // runs before "core2".
  engine::registerReset("test.core", engine::ResetLayer::Core, [] { ran.push_back("core again"); });
  engine::createObject("holder").addComponent<Recorder>();

  engine::reset();

  // The throwing Sdk callback leaves no entry, yet the Core ones after it still run.
  EXPECT_EQ(ran, (std::vector<std::string>{"object", "screens", "core again", "core2"}));

  std::vector<std::string> keys;
  // Other code may have registered resets too, so only this test's keys are compared.
  for (const std::string& k : engine::registeredResets())
    if (k.rfind("test.", 0) == 0) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"test.screens", "test.throws", "test.core", "test.core2"}));
  // The registry outlives the test; null functions replace these callbacks so that later resets do
  // not run them.
  for (const char* key : {"test.core", "test.screens", "test.core2", "test.throws"})
    engine::registerReset(key, engine::ResetLayer::Core, nullptr);
}

TEST(BuildKind, TestsSetItAndResetRestoresTheCompiledKind) {
  // Read before the override, so the test holds whichever kind was compiled.
  const bool compiled = engine::isDeveloperBuild();
  engine::setDeveloperBuildForTest(!compiled);
  EXPECT_EQ(engine::isDeveloperBuild(), !compiled);
  engine::reset();
  EXPECT_EQ(engine::isDeveloperBuild(), compiled);
}

}  // namespace
