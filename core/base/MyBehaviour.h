#pragma once

#include "platform/engine/Component.h"

// Base of the game's scene components. It turns the engine's creation, start and destruction calls into a
// fixed sequence of hooks, all empty here:
//
//   creation     OnAwake, then RegistEvent   (not overridable: every component registers its events here)
//   start        OnStart, then OnInit        (a subclass that overrides start() replaces this sequence)
//   destruction  RemoveEvent, then Destroy   (a subclass that overrides onDestroy() replaces this sequence)
//
// So a component's event handlers exist from its creation to its destruction, never before its own OnStart
// has had a chance to run and never after its Destroy.
class MyBehaviour : public engine::Component {
 public:
  // The virtual hooks, in their slot order.
  void start() override;
  void onDestroy() override;
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnInit() {}
  virtual void RegistEvent() {}
  virtual void RemoveEvent() {}
  virtual void Destroy() {}

  // Closes this component's panel: adds the screens' closing transition to the object and runs it from the
  // full scale down to 0.7 in 0.2 seconds; the transition destroys the object when it ends.
  void PanelClose();

  // The creation step.
  void awake() final;
};
