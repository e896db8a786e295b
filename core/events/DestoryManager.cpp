/*
 * Ties a scene object's life to a named event: RegistEvent subscribes onEvent under the name of
 * m_Event, and DispathEvent sends that name, which destroys every object subscribed to it. Set
 * m_Event before registering and leave it alone until RemoveEvent, which looks the handler up
 * under the current value.
 */
#include "core/events/DestoryManager.h"

#include <string>

#include "core/events/DispathMethod.h"
#include "platform/engine/World.h"

std::string_view DestoryEventName(DestoryEvent value) {
  switch (value) {
    case DestoryEvent::none:
      return "none";
    case DestoryEvent::重启销毁:
      return "重启销毁";
    case DestoryEvent::EntryGame:
      return "EntryGame";
    case DestoryEvent::EntryMain:
      return "EntryMain";
    case DestoryEvent::GuideFinger:
      return "GuideFinger";
  }
  // Reached only by a number cast to the enum that matches no enumerator.
  return "";
}

void DestoryManager::RegistEvent() {
  // The flag makes a repeated call do nothing.
  if (m_Event == DestoryEvent::none || isregisterEvent) return;
  DispathMethod::registerEvent(std::string(DestoryEventName(m_Event)),
                               DispathMethod::MethodDelgate::bind(*this, &DestoryManager::onEvent));
  isregisterEvent = true;
}

void DestoryManager::RemoveEvent() {
  if (m_Event == DestoryEvent::none) return;
  DispathMethod::removeEvent(std::string(DestoryEventName(m_Event)),
                             DispathMethod::MethodDelgate::bind(*this, &DestoryManager::onEvent));
  isregisterEvent = false;
}

void DestoryManager::DispathEvent(DestoryEvent m_event) {
  DispathMethod::dispathEvent(DestoryEventName(m_event));
}

void DestoryManager::onEvent(std::any) {
  engine::destroy(object());
}
