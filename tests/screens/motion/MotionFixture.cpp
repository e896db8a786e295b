/*
 * Sets up the engine for motion tests and keeps effect objects in pools by name. An object handed
 * back is switched off and queued; the next request for that name gets it again, switched on.
 */
#include "tests/screens/motion/MotionFixture.h"

#include "platform/ui/TemplateTypes.h"
#include "screens/motion/MotionTypes.h"

// Takes the object that has waited longest. Handles whose object was destroyed meanwhile are
// dropped on the way, and an empty pool falls through to a new instance.
engine::SceneObject* RecordingPools::getPoolObj(const std::string& name, engine::SceneObject* parent) {
  auto& pool = pools_[name];
  while (!pool.empty()) {
    engine::SceneObject* object = pool.front().get();
    pool.erase(pool.begin());
    if (!object) continue;
    object->transform().setParent(parent ? &parent->transform() : nullptr, false);
    object->setActive(true);
    return object;
  }
  return engine::instantiate(name, parent);
}

void RecordingPools::addGameObjPool(const std::string& name, engine::SceneObject& object) {
  object.setActive(false);
  pools_[name].emplace_back(&object);
}

void RecordingPools::addGameObjPool(std::string_view poolName, engine::SceneObject& object) {
  addGameObjPool(std::string(poolName), object);
}

std::vector<engine::SceneObject*> RecordingPools::idle(const std::string& name) const {
  std::vector<engine::SceneObject*> found;
  if (auto it = pools_.find(name); it != pools_.end())
    for (const auto& handle : it->second)
      if (engine::SceneObject* object = handle.get()) found.push_back(object);
  return found;
}

void MotionTest::SetUp() {
  ScreensTest::SetUp();
  ui::registerTemplateTypes();
  registerMotionTypes();
  GameScreens::install(&pools);
  ProfileEffectPools::install(&pools);
}

// The engine is reset while the pools are still installed, so objects going away then can still
// reach them.
void MotionTest::TearDown() {
  ScreensTest::TearDown();
  GameScreens::install(nullptr);
  ProfileEffectPools::install(nullptr);
}
