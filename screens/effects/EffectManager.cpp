/*
 * Keeps idle effects for reuse and makes new ones from templates when a pool has none. The live
 * manager registers itself on awake, and the static operations reach the pools through it. A plain
 * object leaves its vector when borrowed and returns when the caller hands it back. A particle
 * effect leaves its list when played and carries a link to that list, through which it returns
 * after its time. Both kinds share makeEffect for creation and root for their parent.
 */
#include "screens/effects/EffectManager.h"

#include <algorithm>

#include "board/cells/BoardVisualPool.h"
#include "core/resource/LoadManager.h"
#include "core/util/CommonFunction.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"
#include "platform/engine/World.h"
#include "screens/boot/LayerControl.h"

namespace {

// A handle rather than a raw pointer, so Instance gives nullptr once the manager is destroyed.
engine::Handle<EffectManager> current;
const engine::ResetHook resetCurrent{"screens.EffectManager", engine::ResetLayer::Screens, [] { current = {}; }};

// Drops the destroyed entries at the front of a list, so that neither play hands one out or stops at one.
void dropDestroyedHead(screens::EffectList& list) {
  while (!list.empty() && !list.front().alive()) list.pop_front();
}

}  // namespace

EffectManager* EffectManager::Instance() {
  return current.get();
}

void EffectManager::OnAwake() {
  current = this;
  m_objectPool.clear();
  mGameObjPool.clear();
  // The templates come through the loader.
  LoadManager::Instance();
}

void EffectManager::OnStart() {
  // The effects' skeleton timings are the board's.
  board::ensureBoardVisualAssets();
  _effectRoot = LayerControl::LayerEffect;
  // Without the layer the manager's own object becomes the parent, so the prewarming below still
  // has a place for its objects.
  if (!_effectRoot) {
    engine::logWarning("EffectManager: there is no effect layer; effects go under " + object().name());
    _effectRoot = &object();
  }
  for (const defaultEntity& entry : defaultPoolList)
    for (int i = 0; i < entry.nums; ++i)
      if (engine::SceneObject* made = makeEffect(entry.objName, root(), false)) addGameObjPool(entry.objName, made);
  // These instances get their EffectPool here, as playFresh does for later ones; the lists hold
  // that component, not the object.
  for (const defaultEntity& entry : particlPoolList)
    for (int i = 0; i < entry.nums; ++i)
      if (engine::SceneObject* made = makeEffect(entry.objName, root(), false))
        addParticlDefault(entry.objName, &made->addComponent<EffectPool>());
}

// Looked up again at each use, so a layer destroyed after the start is replaced by the manager's
// own object.
engine::SceneObject* EffectManager::root() {
  engine::SceneObject* effectRoot = _effectRoot.get();
  return effectRoot ? effectRoot : &object();
}

engine::SceneObject* EffectManager::makeEffect(std::string_view name, engine::SceneObject* parent, bool zeroScale) {
  engine::SceneObject* made = CommonFunction::InstancePrefab(name, parent ? &parent->transform() : nullptr, zeroScale);
  // insert reports true just for a name not yet in the set, which limits the log to one line per
  // name even when an effect is asked for repeatedly.
  if (!made && reportedMissing_.insert(std::string(name)).second)
    engine::logError("EffectManager: no template \"" + std::string(name) + "\"; nothing is shown");
  return made;
}

// An unknown name gets an entry holding a null pointer, so callers must create the list before
// using it. The reference stays valid when the map grows, because unordered_map does not move its
// elements.
std::shared_ptr<screens::EffectList>& EffectManager::listOf(std::string_view name) {
  return m_objectPool[std::string(name)];
}

engine::SceneObject* EffectManager::getPoolObj(std::string_view name, engine::SceneObject* parent) {
  EffectManager* self = Instance();
  if (!self) return nullptr;
  engine::SceneObject* under = parent ? parent : self->root();
  engine::SceneObject* taken = nullptr;
  auto pool = self->mGameObjPool.find(std::string(name));
  if (pool != self->mGameObjPool.end()) {
    auto& list = pool->second;
    // Clears destroyed entries from the whole vector, so the front taken below is alive.
    std::erase_if(list, [](const engine::Handle<engine::SceneObject>& o) { return !o.alive(); });
    if (!list.empty()) {
      taken = list.front().get();
      list.erase(list.begin());
      taken->transform().setParent(&under->transform(), true);
    }
  }
  // Reached when the name has no pool or nothing alive was left in it; the new object joins the
  // pool when it is handed back.
  if (!taken) taken = self->makeEffect(name, under, false);
  if (taken) taken->setActive(true);
  return taken;
}

void EffectManager::addGameObjPool(std::string_view name, engine::SceneObject* object) {
  EffectManager* self = Instance();
  if (!self || !object || object->isDestroyed()) return;
  object->transform().setParent(&self->root()->transform(), true);
  object->setActive(false);
  auto& list = self->mGameObjPool[std::string(name)];
  const engine::Handle<engine::SceneObject> handle = object;
  // Handing the same object back twice must not list it twice, or two borrowers would share it.
  if (std::find(list.begin(), list.end(), handle) == list.end()) list.push_back(handle);
}

void EffectManager::addParticlDefault(std::string_view name, EffectPool* effect) {
  EffectManager* self = Instance();
  if (!self || !effect) return;
  effect->object().setActive(false);
  std::shared_ptr<screens::EffectList>& list = self->listOf(name);
  if (!list) list = std::make_shared<screens::EffectList>();
  const engine::Handle<EffectPool> handle = effect;
  if (std::find(list->begin(), list->end(), handle) == list->end()) list->push_back(handle);
}

// The new effect is not put in the list here: it is busy, and adds itself when its play ends.
engine::SceneObject* EffectManager::playFresh(std::string_view name, const std::shared_ptr<screens::EffectList>& list,
                                              bool zeroScale, float x, float y) {
  engine::SceneObject* made = makeEffect(name, root(), zeroScale);
  if (!made) return nullptr;
  made->addComponent<EffectPool>().PlayByPosition(list, x, y, 0);
  return made;
}

engine::SceneObject* EffectManager::PlayEffect(std::string_view name, const engine::Transform& at, bool zeroScale) {
  EffectManager* self = Instance();
  if (!self) return nullptr;
  std::shared_ptr<screens::EffectList>& list = self->listOf(name);
  if (!list) list = std::make_shared<screens::EffectList>();
  dropDestroyedHead(*list);
  const engine::Vec3 p = at.position();
  if (list->empty()) return self->playFresh(name, list, zeroScale, p.x, p.y);
  EffectPool* effect = list->front().get();
  // Taken out before playing, so a second play of the same name during this one gets another
  // effect.
  list->pop_front();
  effect->Play(list, at);
  return &effect->object();
}

engine::SceneObject* EffectManager::PlayEffectByPosition(std::string_view name, float x, float y, float z) {
  EffectManager* self = Instance();
  if (!self) return nullptr;
  std::shared_ptr<screens::EffectList>& list = self->listOf(name);
  if (!list) list = std::make_shared<screens::EffectList>();
  dropDestroyedHead(*list);
  if (list->empty()) return self->playFresh(name, list, false, x, y);
  EffectPool* effect = list->front().get();
  list->pop_front();
  effect->PlayByPosition(list, x, y, z);
  return &effect->object();
}
