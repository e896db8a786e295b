#pragma once

#include <any>
#include <string_view>

#include "core/base/MyBehaviour.h"

// The events that destroy the objects marked with them; a value's command name is its own name.
enum class DestoryEvent { none = 0, 重启销毁 = 2, EntryGame = 3, EntryMain = 4, GuideFinger = 5 };

std::string_view DestoryEventName(DestoryEvent value);

// Destroys its own scene object when its event is sent.
class DestoryManager : public MyBehaviour {
 public:
  DestoryEvent m_Event = DestoryEvent::none;
  bool isregisterEvent = false;

  void RegistEvent() override;
  void RemoveEvent() override;

  static void DispathEvent(DestoryEvent m_event);

 private:
  void onEvent(std::any);
};
