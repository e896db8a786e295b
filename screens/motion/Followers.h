#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/events/GameEvents.h"
#include "core/util/Vectors.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

// Position propagation between objects. A parent event object moves its bound sons by its own moves and then
// runs their followers; a follower puts its listed objects exactly on itself whenever it moves. Targets that
// are gone are skipped.

// The dispatcher commands that bind sons to a parent are the game's PositionEvent values (core/events).

class PositionFollow;

class PositionEventParent : public engine::Component {
 public:
  PositionEvent m_Event = PositionEvent::EventDef;
  std::vector<engine::Handle<engine::SceneObject>> m_sons;
  std::vector<engine::Handle<PositionFollow>> m_followsons;
  Vector3 m_framePos{};
  Vector3 m_offset{};

  // Without duplicates; removal when present.
  void AddSon(engine::SceneObject& son);
  void RemoveSon(engine::SceneObject& son);
  void AddFollow(PositionFollow& follow);
  void RemoveFollow(PositionFollow& follow);
  // Records the position, then calls the sons listening to m_Event with this parent.
  void FindPositionSon();
  void Reset();
  // One step now: when it moved since the last check, every son moves by that much, then the followers step.
  void SetPosition();

  void awake() override;
  void update() override;
};

// Binds its object to the first parent that calls its event (to every later one too with isMul).
class PositionEventSon : public engine::Component {
 public:
  PositionEvent m_Event = PositionEvent::EventDef;
  bool isMul = false;
  engine::Handle<PositionEventParent> parent;
  std::vector<engine::Handle<PositionFollow>> follows;

  // The dispatcher handler: the parameter is the calling PositionEventParent (an empty one binds nothing).
  void OnParent(std::any object);

  void awake() override;
  void onDestroy() override;

 private:
  void stopListening();
};

class PositionFollow : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> m_sons;
  Vector3 m_framePos{};

  // Its step now: when it moved, every son is put exactly on it.
  void SetPosition();

  void awake() override;
  void update() override;
};

// A registry of followers; its frame pass changes nothing.
class PositionFollowControl : public engine::Component {
 public:
  static engine::Handle<PositionFollowControl> m_control;
  std::vector<engine::Handle<PositionFollow>> list;

  // Only while an instance exists.
  static void AddiItem(PositionFollow& follow);
  static void RemoveItem(PositionFollow& follow);

  void awake() override;
};

// Keeps its items on itself.
class PositionFollowLock : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> m_Items;
  Vector3 m_framePos{};
  Vector3 m_offset{};  // not used

  // Records its position and puts every item there.
  void Zero();
  // Zero when it moved since the last check.
  void FastUpdate();
  void update() override;
};
