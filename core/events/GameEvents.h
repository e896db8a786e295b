#pragma once

#include <string>
#include <string_view>

// The game's command and group names, spelled as the components register and send them.
namespace GameEvents {

inline constexpr std::string_view refreshGameGoalNum = "refreshGameGoalNum";
inline constexpr std::string_view refreshItemState = "refreshItemState";
inline constexpr std::string_view refreshItemStateAdd = "refreshItemStateAdd";
inline constexpr std::string_view refreshItemCheck = "refreshItemCheck";
inline constexpr std::string_view cancelItemCheck = "cancelItemCheck";
inline constexpr std::string_view showSplitByindex = "showSplitByindex";
inline constexpr std::string_view cancelAllshowSplit = "cancelAllshowSplit";
inline constexpr std::string_view skillBtnCanClick = "skillBtnCanClick";
inline constexpr std::string_view checkButtonLock = "checkButtonLock";
inline constexpr std::string_view PlayCatSpine = "PlayCatSpine";
inline constexpr std::string_view CanvasGuideHide = "CanvasGuideHide";

// Followed by the goal's element id.
inline constexpr std::string_view goalItemEventGoal = "goalItemEventGoal";
// Followed by the flying object's instance id.
inline constexpr std::string_view EntryPool = "EntryPool";

inline constexpr std::string_view BackGroundUIEventGroup = "BackGroundUIEventGroup";
inline constexpr std::string_view BackGroundUIReStart = "BackGroundUIReStart";

inline constexpr std::string_view HongBaoUIEventGroup = "HongBaoUIEventGroup";
inline constexpr std::string_view HongBaoUIAddHongBao = "HongBaoUIAddHongBao";
inline constexpr std::string_view HongBaoUIClearHongBao = "HongBaoUIClearHongBao";

inline constexpr std::string_view createMouthNewEventGroup = "createMouthNewEventGroup";
inline constexpr std::string_view createMouthNewCreateNewObjeact = "createMouthNewCreateNewObjeact";

// Spelled without the E of "Event", in its registration and its removal alike.
inline constexpr std::string_view FollowChessboardOffsetventGroup = "FollowChessboardOffsetventGroup";
inline constexpr std::string_view FollowChessboardOffsetFollowOffset = "FollowChessboardOffsetFollowOffset";
inline constexpr std::string_view FollowChessboardOffsetFollowOffsetBottomGrid =
    "FollowChessboardOffsetFollowOffsetBottomGrid";

inline constexpr std::string_view AudioControlBGM = "AudioControlBGM";
inline constexpr std::string_view AudioControlSound = "AudioControlSound";

inline std::string goalItemEventGoalFor(int elementId) {
  return std::string(goalItemEventGoal) + std::to_string(elementId);
}
inline std::string EntryPoolFor(int instanceId) {
  return std::string(EntryPool) + std::to_string(instanceId);
}

}  // namespace GameEvents

// The guide's position events; a value's command name is its own name.
enum class PositionEvent { EventDef = 0, 引导棋盘坐标 = 1 };

inline std::string_view PositionEventName(PositionEvent value) {
  return value == PositionEvent::EventDef ? "EventDef" : "引导棋盘坐标";
}
