/*
 * Views are opened by panel name through UIMgr, mostly after a configuration switch has let them
 * pass and an event has been reported. The fly-ins go to UIMgr as well, and the prop fly-in ends
 * with a check for the wheel tip. What must last between calls, the tip count and the hourly flag,
 * is kept in Storage.
 */
#include "sdk/facade/RewardViews.h"

#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/lang/Language.h"
#include "sdk/ports/Ports.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/Storage.h"
#include "sdk/ui/Names.h"
#include "sdk/ui/Panel.h"
#include "sdk/ui/UIMgr.h"

namespace sdk::facade {
namespace {

constexpr const char* kHourlyOpen = "HourlyOpen";

// The switch is passed as a pointer to a ConfigData getter, so the check for a missing
// configuration, which counts as off, stands in one place.
bool switchOn(bool (ConfigData::*getter)() const) {
  const ConfigData* config = QuorbisSDK::Config();
  return config && (config->*getter)();
}

void open(const char* panelName, std::function<void()> onShow = {}, std::function<void()> onHide = {}) {
  UIMgr::ins().showUI<Panel>(panelName, {}, std::move(onShow), std::move(onHide));
}

void wheelTip() {
  const std::int64_t balance = sdk::ports::redBag().balance();
  const ConfigData* config = QuorbisSDK::Config();
  const int shown = Storage::getInt(LOCALKEY::ROU_TIPS_COUNT, 0);
  // Both ends of the range are included, so 9990 and 9998 show the tip and 9999 does not. With a
  // maximum of 3, stored counts 0, 1 and 2 let it through and 3 stops it.
  if (balance < 9990 || balance > 9998 || !config || shown >= config->PopRouTipsMaxCount()) return;
  UIMgr::ins().ShowPromptDialog(Language::G_ROU_TIPS(2), {}, false);
  Storage::setInt(LOCALKEY::ROU_TIPS_COUNT, shown + 1);
}

}  // namespace

void ShowReceivePropAni(int propType, int count, engine::Vec3 target, std::function<void()> callback) {
  UIMgr::ins().ShowReceivePropAni(propType, count, target, propType, [callback = std::move(callback)] {
    if (callback) callback();
    wheelTip();
  });
}

void ShowMulRedBagAniByShopType(sdk::ports::EShopType type, float amount, engine::Vec3 origin, engine::Vec3 target,
                                std::function<void()> callback) {
  UIMgr::ins().ShowMulRedBagAniByShopType(type, amount, origin, target, std::move(callback));
}

void OpenRouletteView(int originType, std::function<void()> onShow, std::function<void()> onHide) {
  if (!switchOn(&ConfigData::IsOpenDZP)) return;
  QuorbisSDK::SubmitEvent("pb_gk_zp_icon");
  UIMgr::ins().showUI<Panel>(
      PanelDefined::RoulettePanel,
      [originType](Panel& panel) { sdk::ports::cashPanels().RouletteSetType(panel.object(), originType); },
      std::move(onShow), std::move(onHide));
}

// An empty onShow or onHide is passed on as it is.
void OpenSurpriseBox(std::function<void()> onShow, std::function<void()> onHide) {
  open("SurpriseBoxPanel", std::move(onShow), std::move(onHide));
}

void OpenHourlyKillView() {
  if (!switchOn(&ConfigData::IsOpenMS)) return;
  QuorbisSDK::SubmitEvent("pb_gk_ms_icon");
  const std::int64_t enter = Storage::getInt(LOCALKEY::HOURLY_KILL_ENTER_TIME, 0);
  // An enter time of 0 shows the entry panel and clears the flag, so an earlier round cannot carry
  // over. With a time stored and the flag false, isHourly decides: false shows the entry panel
  // again, true opens the kill panel and sets the flag. From then on the flag alone leads to the
  // kill panel, until the enter time reads 0 again.
  if (enter == 0) {
    open(PanelDefined::HourlyKillEnterPanel);
    Storage::setBool(kHourlyOpen, false);
  } else if (!Storage::getBool(kHourlyOpen, false) && !CommFun::isHourly(enter)) {
    open(PanelDefined::HourlyKillEnterPanel);
  } else {
    open(PanelDefined::HourlyKillPanel);
    Storage::setBool(kHourlyOpen, true);
  }
}

void OpenGuogKillView() {
  if (!switchOn(&ConfigData::IsOpenGG)) return;
  QuorbisSDK::SubmitEvent("pb_gk_qt_icon");
  open(PanelDefined::GuogKill);
}

void OpenApprenticeView() {
  if (!switchOn(&ConfigData::IsOpenST)) return;
  QuorbisSDK::SubmitEvent("pb_gk_st_icon");
  open(PanelDefined::ApprenticePanel);
}

}  // namespace sdk::facade
