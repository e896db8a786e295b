#pragma once

#include <string>
#include <string_view>

#include "core/events/GameEvent.h"
#include "platform/engine/Math.h"

namespace engine {
class SceneObject;
}

// The mascot's states, sent with the event "PlayCatSpine".
enum class DOG_STATE { Normal = 0, HuDong = 1, Victory = 2, VictoryLoop = 3 };

// The game's commands with the types of their arguments, and the group names, spelled as the components
// register and send them.
namespace GameEvents {

// Events of the board, the HUD and the booster buttons, with the type of their argument.
inline constexpr GameEvent<int> refreshGameGoalNum{"refreshGameGoalNum"};    // goal id
inline constexpr GameEvent<int> refreshItemState{"refreshItemState"};        // booster type
inline constexpr GameEvent<int> refreshItemStateAdd{"refreshItemStateAdd"};  // booster type
inline constexpr GameEvent<int> refreshItemCheck{"refreshItemCheck"};        // booster type
inline constexpr GameEvent<NoPayload> cancelItemCheck{"cancelItemCheck"};
inline constexpr GameEvent<int> showSplitByindex{"showSplitByindex"};  // not sent
inline constexpr GameEvent<NoPayload> cancelAllshowSplit{"cancelAllshowSplit"};
inline constexpr GameEvent<int> skillBtnCanClick{"skillBtnCanClick"};  // flag, 0 or 1
inline constexpr GameEvent<NoPayload> checkButtonLock{"checkButtonLock"};
inline constexpr GameEvent<DOG_STATE> PlayCatSpine{"PlayCatSpine"};
inline constexpr GameEvent<NoPayload> CanvasGuideHide{"CanvasGuideHide"};

// Followed by the goal's element id; the argument is the world position the collected piece flies from.
inline constexpr GameEventFamily<engine::Vec3> goalItemEventGoal{"goalItemEventGoal"};
// Followed by the flying object's instance id; the argument is that object.
inline constexpr GameEventFamily<engine::SceneObject*> EntryPool{"EntryPool"};

inline constexpr std::string_view BackGroundUIEventGroup = "BackGroundUIEventGroup";
inline constexpr GameEvent<NoPayload> BackGroundUIReStart{"BackGroundUIReStart"};

inline constexpr std::string_view HongBaoUIEventGroup = "HongBaoUIEventGroup";
inline constexpr GameEvent<engine::Vec3> HongBaoUIAddHongBao{"HongBaoUIAddHongBao"};  // world position
inline constexpr GameEvent<NoPayload> HongBaoUIClearHongBao{"HongBaoUIClearHongBao"};

inline constexpr std::string_view createMouthNewEventGroup = "createMouthNewEventGroup";
inline constexpr GameEvent<NoPayload> createMouthNewCreateNewObjeact{"createMouthNewCreateNewObjeact"};

// Spelled without the E of "Event", in its registration and its removal alike.
inline constexpr std::string_view FollowChessboardOffsetventGroup = "FollowChessboardOffsetventGroup";
inline constexpr GameEvent<NoPayload> FollowChessboardOffsetFollowOffset{"FollowChessboardOffsetFollowOffset"};
inline constexpr GameEvent<NoPayload> FollowChessboardOffsetFollowOffsetBottomGrid{
    "FollowChessboardOffsetFollowOffsetBottomGrid"};

// Not sent: the audio manager's switches.
inline constexpr GameEvent<NoPayload> AudioControlBGM{"AudioControlBGM"};
inline constexpr GameEvent<NoPayload> AudioControlSound{"AudioControlSound"};

inline std::string goalItemEventGoalFor(int elementId) {
  return goalItemEventGoal.nameFor(elementId);
}
inline std::string EntryPoolFor(int instanceId) {
  return EntryPool.nameFor(instanceId);
}

}  // namespace GameEvents

// The guide's position events; a value's command name is its own name.
enum class PositionEvent { EventDef = 0, 引导棋盘坐标 = 1 };

inline std::string_view PositionEventName(PositionEvent value) {
  return value == PositionEvent::EventDef ? "EventDef" : "引导棋盘坐标";
}
