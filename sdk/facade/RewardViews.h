#pragma once

#include <functional>

#include "platform/engine/Math.h"
#include "sdk/ports/CashPorts.h"

// The facade's entries for the reward features' fly-ins and feature views, as the game's HUD reaches them.
// Each view is behind its configuration switch: a closed switch does nothing at all (no report, no panel, no
// callback). Panels open through UIMgr::showUI by name. Main thread only.
namespace sdk::facade {

// The panel framework's prop fly-in to target; when it ends: callback, then the wheel tip (the prompt of
// Language ROU_TIPS element 2, when the cash balance is 9990 to 9998 fen and "ROU_TIPS_COUNT" is below the
// configuration's PopRouTipsMaxCount; the count then goes up by one).
void ShowReceivePropAni(int propType, int count, engine::Vec3 target, std::function<void()> callback);
// The panel framework's multi-icon fly-in of a currency; callback when it ends.
void ShowMulRedBagAniByShopType(sdk::ports::EShopType type, float amount, engine::Vec3 origin, engine::Vec3 target,
                                std::function<void()> callback);

// IsOpenDZP: report "pb_gk_zp_icon", open "RoulettePanel" with its type set to the origin (1 the HUD button).
void OpenRouletteView(int originType, std::function<void()> onShow, std::function<void()> onHide);
// "SurpriseBoxPanel": no switch, no report.
void OpenSurpriseBox(std::function<void()> onShow, std::function<void()> onHide);
// IsOpenMS: report "pb_gk_ms_icon"; the entry panel before the first entry and within the hour of the entry
// while not yet opened, else the kill panel ("HourlyOpen" then true).
void OpenHourlyKillView();
// IsOpenGG: report "pb_gk_qt_icon", open "GuogKillPanel".
void OpenGuogKillView();
// IsOpenST: report "pb_gk_st_icon", open "ApprenticePanel".
void OpenApprenticeView();

}  // namespace sdk::facade
