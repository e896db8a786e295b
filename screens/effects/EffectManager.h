#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/MyBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "screens/effects/EffectPool.h"

// The effect pools of the scene, keyed by the effect's template name, under the effect layer:
//   plain pools: callers borrow an object (getPoolObj) and hand it back themselves (addGameObjPool);
//   particle pools: an effect plays at a place and goes back to its pool by itself after its time.
// Both are prewarmed at start from the scene's lists. The static operations use the scene's manager and do
// nothing (or give nothing) without one; an unknown template gives nothing and one log line per name.
// Destroyed objects never come out of a pool: they are dropped from the front of a list before reuse.
class EffectManager : public MyBehaviour {
 public:
  struct defaultEntity {
    std::string objName;
    int nums = 0;
  };

  std::unordered_map<std::string, std::shared_ptr<screens::EffectList>> m_objectPool;
  engine::Handle<engine::SceneObject> _effectRoot;
  std::unordered_map<std::string, std::vector<engine::Handle<engine::SceneObject>>> mGameObjPool;
  std::vector<defaultEntity> defaultPoolList;
  std::vector<defaultEntity> particlPoolList;

  static EffectManager* Instance();

  // A pooled object of the name re-parented under parent (the effect root when null) keeping its world
  // placement, else a new instance there at local 0, scale 1; active. Nothing when the template is unknown.
  static engine::SceneObject* getPoolObj(std::string_view name, engine::SceneObject* parent);
  // Back to the plain pool of the name: under the effect root (world placement kept), inactive.
  static void addGameObjPool(std::string_view name, engine::SceneObject* object);
  // Deactivates the effect and keeps it idle in the particle pool of the name.
  static void addParticlDefault(std::string_view name, EffectPool* effect);
  // Plays the first idle effect of the name at the transform (z = 0), or a new one (at local scale 0 with
  // zeroScale); returns its object.
  static engine::SceneObject* PlayEffect(std::string_view name, const engine::Transform& at, bool zeroScale);
  static engine::SceneObject* PlayEffectByPosition(std::string_view name, float x, float y, float z);
  static void PlayEffectRocket() {}
  static void loadLevelJson() {}

  void OnAwake() override;
  void OnStart() override;

 private:
  std::shared_ptr<screens::EffectList>& listOf(std::string_view name);
  engine::SceneObject* makeEffect(std::string_view name, engine::SceneObject* parent, bool zeroScale);
  engine::SceneObject* playFresh(std::string_view name, const std::shared_ptr<screens::EffectList>& list,
                                 bool zeroScale, float x, float y);
  engine::SceneObject* root();

  std::unordered_set<std::string> reportedMissing_;
};
