/*
 * Carries objects and components through their life: slots, activation, per-frame hooks and
 * destruction. A component is attached, gets awake and onEnable once its object is active, waits
 * in the start queue, and receives frame hooks only after start. Destruction runs the closing
 * hooks, releases the slots and moves the memory to a graveyard. The update lists may go on
 * holding pointers to the dead until freeGraveyard sweeps them out and frees the memory. Hooks may
 * create, move or destroy things at nearly every step, so flags are set before a hook is called
 * and conditions are tested again after it.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Reset.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/detail/BlockPool.h"
#include "platform/engine/detail/EngineState.h"

namespace engine {

using A = EngineAccess;

// ---- slots ----------------------------------------------------------------------------------------------

namespace {
// Every object and component asks for it.
constinit detail::NeverDestroyed<std::vector<std::uint32_t>> freeSlotList;
inline std::vector<std::uint32_t>& freeSlots() {
  return freeSlotList.get();
}
}  // namespace

EngineObject::EngineObject() : instanceId_(detail::world().nextInstanceId++) {
  auto& free = freeSlots();
  if (free.empty()) {
    slot_ = static_cast<std::uint32_t>(detail::slots.size());
    detail::slots.push_back({});
    // Growing the vector may move its storage, so the raw pointer to it is taken afresh.
    detail::slotTable = detail::slots.data();
  } else {
    slot_ = free.back();
    free.pop_back();
  }
  detail::slots[slot_].object = this;
  // Releasing a slot raises its generation, so the new occupant differs from the last one: a slot
  // released at generation 3 gives its next object 4.
  generation_ = detail::slots[slot_].generation;
}

EngineObject::~EngineObject() {
  EngineAccess::releaseSlot(*this);
}

void* EngineObject::operator new(std::size_t size) {
  return detail::takeBlock(size);
}

void EngineObject::operator delete(void* block, std::size_t size) noexcept {
  detail::giveBlock(block, size);
}

void EngineAccess::releaseSlot(EngineObject& o) {
  detail::Slot& s = detail::slots[o.slot_];
  // Destruction releases the slot early and the destructor calls this again. By then the slot may
  // belong to a newer object, which this test leaves alone.
  if (s.object != &o) return;
  s.object = nullptr;
  ++s.generation;
  freeSlots().push_back(o.slot_);
}

namespace detail {

constinit NeverDestroyed<World> worldInstance;

namespace {

// One bit beyond the hook bits, so that a single mask can name every list that needs sweeping.
enum ListBits : unsigned { kStartQueue = 8 };
static_assert((kStartQueue & (kFixedUpdate | kUpdate | kLateUpdate)) == 0, "one bit per list");

// Empties the freed component's place in the list of all components, and tells which other lists hold it.
unsigned leaveComponentList(World& w, Component& c) {
  const std::uint32_t i = A::listIndex(c);
  // A component added to an object already being destroyed was never listed, so its index proves
  // nothing until the entry is compared.
  if (i < w.components.size() && w.components[i] == &c) {
    // A gap instead of an erase keeps the stored indexes of all later components right.
    w.components[i] = nullptr;
    ++w.componentGaps;
  }
  return A::hooks(c) | (A::startQueued(c) ? kStartQueue : 0u);
}

// Packs the live entries to the front in their old order and renumbers them: a, gap, b becomes a,
// b, and the index of b goes from 2 to 1.
void closeComponentGaps(World& w) {
  std::uint32_t kept = 0;
  for (Component* c : w.components) {
    if (!c) continue;
    A::listIndex(*c) = kept;
    w.components[kept++] = c;
  }
  w.components.resize(kept);
  w.componentGaps = 0;
}

}  // namespace

// Frees what was destroyed. The lists must be swept before the graveyard is cleared, since the
// sweep reads the destroyed flag of the very components about to be freed.
void freeGraveyard() {
  World& w = world();
  // A component in the graveyard is one of its own or one of a buried object's.
  unsigned lists = 0;
  for (const auto& dead : w.graveyard) {
    if (dead->isSceneObject()) {
      for (const auto& c : A::components(static_cast<SceneObject&>(*dead))) lists |= leaveComponentList(w, *c);
    } else {
      lists |= leaveComponentList(w, static_cast<Component&>(*dead));
    }
  }
  // Packing waits until at least half the entries are gaps (5 of 10, but not 4), which spreads its
  // cost over many removals.
  if (w.componentGaps * 2 >= w.components.size() && w.componentGaps > 0) closeComponentGaps(w);
  auto gone = [](Component* c) { return c->isDestroyed(); };
  auto sweep = [&](std::vector<Component*>& list, unsigned bit) {
    if (lists & bit) list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
  };
  sweep(w.fixedUpdaters, kFixedUpdate);
  sweep(w.updaters, kUpdate);
  sweep(w.lateUpdaters, kLateUpdate);
  sweep(w.startQueue, kStartQueue);
  w.graveyard.clear();
}

void reportHookException(const char* hook, const Component* component, const char* what) {
  std::string where =
      component ? typeName(typeid(*component)) + "." + hook + " on \"" + component->name() + "\"" : std::string(hook);
  logError("Exception in " + where + ": " + what);
}

// ---- activation -----------------------------------------------------------------------------------------

void activateComponent(Component& c) {
  if (c.isDestroyed()) return;
  SceneObject& o = c.object();
  if (!A::awoken(c)) {
    // Set before the call, so that awake runs once even if it leads back here.
    A::awoken(c) = true;
    guarded("awake", &c, [&] { c.awake(); });
    // awake may have destroyed the component or switched its object off; onEnable must not follow
    // then.
    if (c.isDestroyed() || !o.activeInHierarchy()) return;
  }
  if (A::enabled(c) && !A::enabledHookRan(c)) {
    A::enabledHookRan(c) = true;
    guarded("onEnable", &c, [&] { c.onEnable(); });
    // start is queued on the first onEnable. The queued flag prevents a second entry when the
    // component is switched off and on before the queue runs.
    if (!A::started(c) && !A::startQueued(c) && !c.isDestroyed()) {
      A::startQueued(c) = true;
      world().startQueue.push_back(&c);
    }
  }
}

void deactivateComponent(Component& c) {
  if (!A::enabledHookRan(c)) return;
  // Cleared first, so each onEnable is matched by one onDisable even if the hook leads back here.
  A::enabledHookRan(c) = false;
  guarded("onDisable", &c, [&] { c.onDisable(); });
}

void propagateActive(SceneObject& o) {
  SceneObject* parent = o.parent();
  // An object is active when its own flag and its parent's effective state both are. If the result
  // is unchanged the descent stops, as nothing below can have changed through it.
  bool now = (!parent || parent->activeInHierarchy()) && o.activeSelf();
  if (now == o.activeInHierarchy() || o.isDestroyed()) return;
  BusyScope busy;
  A::activeInHierarchy(o) = now;
  // During construction only the flag is updated; the hooks wait.
  if (!A::underConstruction(o)) {
    auto& comps = A::components(o);
    // A hook may switch the object back, in which case the nested call has dealt with the
    // components and this loop stops. The size is read anew because hooks may add components.
    for (std::size_t i = 0; i < comps.size() && o.activeInHierarchy() == now; ++i) {
      if (now)
        activateComponent(*comps[i]);
      else
        deactivateComponent(*comps[i]);
    }
  }
  if (o.transform().children().empty()) return;  // most objects are leaves: no copy of their children
  // Hooks may rearrange the children, so a copy is walked and those that have since moved
  // elsewhere are passed over.
  const detail::ChildrenNow children = detail::childrenNow(o.transform());
  for (Transform* child : children)
    if (child->parent() == &o.transform()) propagateActive(child->object());
}

void parentChanged(SceneObject& o, Transform* oldParent) {
  World& w = world();
  Transform* newParent = o.transform().parent();
  if (!oldParent && newParent) {
    auto it = std::find(w.roots.rbegin(), w.roots.rend(), &o);
    // A reverse iterator's base is one place past its element, hence the step before converting.
    // Erasing keeps the other roots in order.
    if (it != w.roots.rend()) w.roots.erase(std::next(it).base());
  } else if (oldParent && !newParent) {
    w.roots.push_back(&o);
  }
  propagateActive(o);
}

// ---- destruction ----------------------------------------------------------------------------------------

namespace {

void runDestroyHooks(Component& c) {
  deactivateComponent(c);
  // A component that never had awake gets no onDestroy either.
  if (A::awoken(c)) guarded("onDestroy", &c, [&] { c.onDestroy(); });
  endRoutinesOf(c);
}

void markSubtree(SceneObject& o) {
  // The whole subtree is marked before any hook runs, so setParent refuses to move a part of it
  // out, or anything into it, meanwhile.
  A::destroyed(o) = true;
  for (Transform* child : o.transform().children()) markSubtree(child->object());
}

// Hooks of the subtree, parents first; then every object and component leaves its slot.
void destroyHooksOfSubtree(SceneObject& o) {
  auto& comps = A::components(o);
  // Components added by these hooks arrive already marked as destroyed, and the test below skips
  // them.
  for (std::size_t i = 0; i < comps.size(); ++i) {
    Component& c = *comps[i];
    if (c.isDestroyed()) continue;
    A::destroyed(c) = true;
    runDestroyHooks(c);
  }
  if (o.transform().children().empty()) return;
  const detail::ChildrenNow children = detail::childrenNow(o.transform());
  for (Transform* child : children) destroyHooksOfSubtree(child->object());
}

void buryObject(SceneObject& o) {
  for (auto& c : A::components(o)) {
    A::destroyed(*c) = true;
    A::releaseSlot(*c);
  }
  // Links are cut in both directions, so no dead object points to another that may be freed before
  // it.
  ChildList children = std::move(A::children(o.transform()));
  for (Transform* child : children) {
    A::parent(*child) = nullptr;
    buryObject(child->object());
  }
  A::releaseSlot(o);
  // The tree links objects by plain pointers; here the graveyard takes ownership.
  world().graveyard.emplace_back(&o);
}

void destroyObjectNow(SceneObject& o) {
  if (o.isDestroyed()) return;
  BusyScope busy;
  markSubtree(o);
  // Unlinked before the hooks run, so they no longer find the object among its parent's children
  // or the roots.
  if (Transform* parent = o.transform().parent()) {
    auto& siblings = A::children(*parent);
    siblings.erase(std::find(siblings.begin(), siblings.end(), &o.transform()));
    A::parent(o.transform()) = nullptr;
  } else {
    auto& roots = world().roots;
    auto it = std::find(roots.rbegin(), roots.rend(), &o);
    if (it != roots.rend()) roots.erase(std::next(it).base());
  }
  destroyHooksOfSubtree(o);
  buryObject(o);
}

void destroyComponentNow(Component& c) {
  if (c.isDestroyed()) return;
  BusyScope busy;
  A::destroyed(c) = true;
  runDestroyHooks(c);
  A::releaseSlot(c);
  auto& comps = A::components(c.object());
  // Searched for after the hooks, which may have changed the list. The component moves to the
  // graveyard because the update lists can still point to it.
  auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != comps.end()) {
    world().graveyard.push_back(std::move(*it));
    comps.erase(it);
  }
}

void queueDestroy(EngineObject& target) {
  // Asking twice for the same target has no further effect.
  if (target.isDestroyed() || A::destroyQueued(target)) return;
  A::destroyQueued(target) = true;
  world().destroyQueue.emplace_back(&target);
}

void destroyNow(EngineObject& target) {
  if (target.isSceneObject())
    destroyObjectNow(static_cast<SceneObject&>(target));
  else
    destroyComponentNow(static_cast<Component&>(target));
}

}  // namespace

void carryOutDestroys() {
  World& w = world();
  BusyScope busy;
  // The microsecond of tolerance keeps rounding in the summed frame times from delaying a destroy
  // by a frame.
  const double now = time::time() + 1e-6;
  // Only a due entry is looked at: one whose target went before that would do nothing then either.
  if (now >= w.earliestTimedDestroy) {
    // Rebuilt from the entries that stay; infinity means none is waiting, and later calls skip the
    // scan.
    w.earliestTimedDestroy = INFINITY;
    for (std::size_t i = 0; i < w.timedDestroys.size();) {
      TimedDestroy& t = w.timedDestroys[i];
      if (!(now >= t.due)) {
        if (t.due < w.earliestTimedDestroy) w.earliestTimedDestroy = t.due;
        ++i;
        continue;
      }
      // Read out before the erase, which invalidates t. The index stays put because the next entry
      // slides into this place.
      EngineObject* target = t.target.get();
      w.timedDestroys.erase(w.timedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
      if (target && !target->isDestroyed()) queueDestroy(*target);
    }
  }
  // Hooks may destroy more; keep going until the queue stays empty.
  // The batch and the queue trade storage, so that neither is allocated again from frame to frame.
  std::vector<Handle<EngineObject>> batch = std::move(w.spareDestroyBatch);
  while (!w.destroyQueue.empty()) {
    batch.clear();
    batch.swap(w.destroyQueue);
    for (const auto& h : batch)
      if (EngineObject* target = h.get()) destroyNow(*target);
  }
  batch.clear();
  w.spareDestroyBatch = std::move(batch);
}

// Takes the last root each time and looks at the list again, so roots created by the hooks are
// destroyed too.
void destroyAllObjects() {
  BusyScope busy;
  while (!world().roots.empty()) destroyObjectNow(*world().roots.back());
}

// ---- frame steps ----------------------------------------------------------------------------------------

void runStarts() {
  World& w = world();
  BusyScope busy;
  // The size is read on each pass, so components activated by a start hook get their own start in
  // this same run.
  for (std::size_t i = 0; i < w.startQueue.size(); ++i) {
    Component* c = w.startQueue[i];
    // Cleared even when start is not run: a component disabled in the meantime can then be queued
    // again by its next onEnable.
    A::startQueued(*c) = false;
    if (!c->isDestroyed() && A::enabledHookRan(*c) && !A::started(*c)) {
      A::started(*c) = true;
      guarded("start", c, [&] { c->start(); });
    }
  }
  w.startQueue.clear();
}

template <void (Component::*Hook)()>
void runComponentHook(std::vector<Component*>& list, const char* hookName) {
  BusyScope busy;
  // The count is fixed at entry, so components added by a hook wait for the next pass.
  for (std::size_t i = 0, n = list.size(); i < n; ++i) {
    Component* c = list[i];
    // Destroyed components need no test of their own, since destruction has already cleared the
    // enabled flag.
    if (A::enabledHookRan(*c) && A::started(*c)) guarded(hookName, c, [&] { (c->*Hook)(); });
  }
}
// The template's body is visible only here, so the three forms used elsewhere are instantiated
// explicitly.
template void runComponentHook<&Component::fixedUpdate>(std::vector<Component*>&, const char*);
template void runComponentHook<&Component::update>(std::vector<Component*>&, const char*);
template void runComponentHook<&Component::lateUpdate>(std::vector<Component*>&, const char*);

Component& attachComponent(SceneObject& o, std::unique_ptr<Component> component, unsigned hooks) {
  World& w = world();
  Component& c = *component;
  // Owner and hook bits come first, as activation below reads the owner and may run awake at once.
  A::object(c) = &o;
  A::hooks(c) = hooks;
  A::components(o).push_back(std::move(component));
  if (o.isDestroyed()) {
    // Added while its object is being destroyed: it never comes to life.
    A::destroyed(c) = true;
    A::releaseSlot(c);
    return c;
  }
  A::listIndex(c) = static_cast<std::uint32_t>(w.components.size());
  w.components.push_back(&c);
  if (hooks & kFixedUpdate) w.fixedUpdaters.push_back(&c);
  if (hooks & kUpdate) w.updaters.push_back(&c);
  if (hooks & kLateUpdate) w.lateUpdaters.push_back(&c);
  if (!A::underConstruction(o) && o.activeInHierarchy()) {
    BusyScope busy;
    activateComponent(c);
  }
  return c;
}

}  // namespace detail

// ---- public entry points --------------------------------------------------------------------------------

SceneObject& createObject(std::string name, SceneObject* parent) {
  SceneObject* o = A::newObject(std::move(name));
  // A parent already destroyed is ignored, and the object becomes a root.
  if (parent && !parent->isDestroyed()) {
    A::parent(o->transform()) = &parent->transform();
    A::children(parent->transform()).push_back(&o->transform());
    A::activeInHierarchy(*o) = parent->activeInHierarchy();
    // Inherited so that objects added below an unfinished one hold back their hooks as well.
    A::underConstruction(*o) = A::underConstruction(*parent);
  } else {
    detail::world().roots.push_back(o);
  }
  return *o;
}

void destroy(SceneObject& object) {
  detail::queueDestroy(object);
}
void destroy(Component& component) {
  detail::queueDestroy(component);
}

namespace {
void destroyLater(EngineObject& target, float delaySeconds) {
  detail::World& w = detail::world();
  // Due in scaled time: a delay of 2 at time 10 falls due at 12, and not while the time scale is
  // 0. Even a zero delay waits for carryOutDestroys.
  const double due = time::time() + delaySeconds;
  w.timedDestroys.push_back({&target, due});
  if (due < w.earliestTimedDestroy) w.earliestTimedDestroy = due;
}
}  // namespace

void destroy(SceneObject& object, float delaySeconds) {
  destroyLater(object, delaySeconds);
}
void destroy(Component& component, float delaySeconds) {
  destroyLater(component, delaySeconds);
}

void destroyImmediate(SceneObject& object) {
  detail::destroyObjectNow(object);
}
void destroyImmediate(Component& component) {
  detail::destroyComponentNow(component);
}

std::vector<SceneObject*> rootObjects() {
  std::vector<SceneObject*> roots;
  for (SceneObject* o : detail::world().roots)
    if (!o->isDestroyed()) roots.push_back(o);
  return roots;
}

// The raw list, which may contain null gaps and destroyed components; allComponents filters both
// out.
const std::vector<Component*>& detail::componentList() {
  return detail::world().components;
}

std::vector<Component*> allComponents() {
  std::vector<Component*> live;
  live.reserve(detail::world().components.size());
  for (Component* c : detail::world().components)
    if (c && !c->isDestroyed()) live.push_back(c);
  return live;
}

namespace {
SceneObject* findActiveByName(SceneObject& o, std::string_view name) {
  // Nothing below an inactive object is active, so the whole branch is skipped. Otherwise the
  // object itself is tested before its children, depth first.
  if (!o.activeInHierarchy()) return nullptr;
  if (o.name() == name) return &o;
  for (Transform* child : o.transform().children())
    if (SceneObject* found = findActiveByName(child->object(), name)) return found;
  return nullptr;
}
}  // namespace

SceneObject* findObject(std::string_view name) {
  for (SceneObject* root : detail::world().roots)
    if (SceneObject* found = findActiveByName(*root, name)) return found;
  return nullptr;
}

void reset() {
  detail::World& w = detail::world();
  // Comes first so that the closing hooks run before the clock and the rest are reset; whatever
  // they queue is dropped by the clears that follow.
  detail::destroyAllObjects();
  detail::resetRoutines();
  w.destroyQueue.clear();
  w.timedDestroys.clear();
  w.earliestTimedDestroy = INFINITY;
  detail::collect();
  w.startQueue.clear();
  detail::runRegisteredResets();
  detail::resetTime();
  detail::resetFrame();
  detail::resetScenes();
  random::seed(0);
}

}  // namespace engine
