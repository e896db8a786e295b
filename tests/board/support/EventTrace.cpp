/*
 * Stores what a run did as lines of text and finds them again by prefix or by whole line.
 * listenToGameEvents subscribes to a fixed list of game events, and argumentText turns each
 * event's argument into the end of its line. Call it before the events that should be recorded.
 * Its listeners capture this object, which must stay alive and in place while they are registered.
 */
#include "tests/board/support/EventTrace.h"

#include <algorithm>
#include <cstdio>

#include "board/ports/GameScreens.h"
#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "platform/engine/Math.h"

namespace boardtest {

std::vector<std::string> EventTrace::matching(const std::string& prefix) const {
  std::vector<std::string> found;
  // rfind from position 0 can match only at the line's start. To tell "score 1" from "score 10",
  // end the prefix with a space.
  for (const std::string& line : lines_)
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  return found;
}

bool EventTrace::contains(const std::string& line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

std::string EventTrace::text() const {
  std::string all;
  for (const std::string& line : lines_) all += line + "\n";
  return all;
}

// any_cast needs the exact type, so the enum has its own branch and a float gives the empty text.
std::string EventTrace::argumentText(const std::any& argument) {
  if (const int* value = std::any_cast<int>(&argument)) return std::to_string(*value);
  if (const bool* flag = std::any_cast<bool>(&argument)) return *flag ? "true" : "false";
  if (const DOG_STATE* state = std::any_cast<DOG_STATE>(&argument)) return std::to_string(static_cast<int>(*state));
  if (const engine::Vec3* point = std::any_cast<engine::Vec3>(&argument)) {
    char text[64];
    // Drops z: the point (360, 1180, 0) becomes "360.0,1180.0".
    std::snprintf(text, sizeof text, "%.1f,%.1f", point->x, point->y);
    return text;
  }
  return {};
}

void EventTrace::listenToGameEvents() {
  const std::string_view names[] = {
      GameEvents::PlayCatSpine,        GameEvents::BackGroundUIReStart, GameEvents::HongBaoUIClearHongBao,
      GameEvents::HongBaoUIAddHongBao, GameEvents::checkButtonLock,     GameEvents::skillBtnCanClick,
      GameEvents::cancelAllshowSplit,  GameEvents::cancelItemCheck,     GameEvents::CanvasGuideHide,
      GameEvents::refreshGameGoalNum,  GameEvents::refreshItemState,
  };
  for (std::string_view name : names) {
    std::string command(name);
    DispathMethod::registerEvent(command, DispathMethod::MethodDelgate::keyed("trace", [this, command](std::any arg) {
                                   std::string value = argumentText(arg);
                                   add("event " + command + (value.empty() ? "" : " " + value));
                                 }));
  }
}

}  // namespace boardtest
