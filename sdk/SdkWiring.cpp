/*
 * Fills the hook tables of the facade, the panels and the rules with small functions that call the
 * modules behind them. The functions capture nothing and look up the configuration, the app
 * configuration and the sync data when called, so connecting may come before those exist.
 * Connecting again just assigns the same hooks anew.
 */
#include "sdk/SdkWiring.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/RuntimeData.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/lang/Language.h"
#include "sdk/profile/SyncData.h"
#include "sdk/rules/RuleHooks.h"
#include "sdk/ui/LoadMgr.h"
#include "sdk/ui/UIMgr.h"
#include "sdk/ui/UiApiServices.h"
#include "sdk/ui/UiSeams.h"

namespace sdk {
namespace {

void connectFacade() {
  // A reference, not a copy: the assignments below must land in the shared table.
  QuorbisSDK::Hooks& h = QuorbisSDK::hooks();
  h.languageInit = [] {
    LoadMgr::ins().init();
    Language::Init();
  };
  h.fillRemoteLanguage = [](const std::string& text) { Language::FillRemoteLanguage(text); };
  h.preLoadUI = [](std::function<void()> then) {
    // The root is made before the preload starts, and just when there is none, so a repeated
    // preload keeps the existing root.
    if (!UIMgr::ins().root()) UIMgr::ins().createSdkRoot(LoadMgr::ins().GetABName());
    UIMgr::ins().PreLoadAB(std::move(then));
  };
  h.loadDependencies = [] { LoadMgr::ins().loadDependencies(); };
  h.resetBundles = [] { UIMgr::ins().ResetAB(); };
  h.checkLowVersion = [] { return CommFun::CheckLowVersion(); };
  h.isVerified = [] { return CommFun::IsVerified(); };
  h.toast = [](const std::string& text) { UIMgr::ins().ShowToastTip(text); };
  h.apprenticeBalance = [] {
    const ports::ApprenticeData* last = QuorbisSDK::ApprenticeData();
    return last ? last->invitBalance : 0.0;
  };
}

void connectPanels() {
  ui::UiSeams& s = ui::uiSeams();
  s.hasConfig = [] { return QuorbisSDK::Config() != nullptr; };
  s.isScoreModel = [] { return QuorbisSDK::Config() && QuorbisSDK::Config()->isScoreModel(); };
  s.configText = [](std::string_view key) -> std::optional<std::string> {
    const ConfigData* config = QuorbisSDK::Config();
    // No value means no configuration or no such key; a key with an empty text still gives a
    // value, so the caller can tell the two apart.
    if (!config || !config->_isContainsKey(key)) return std::nullopt;
    return config->getText(key);
  };
  s.resPathId = [] { return VoAppConfig::current().ResPathId; };
  s.appId = [] { return VoAppConfig::current().AppId; };
  s.language = [] { return VoAppConfig::current().Language; };
  s.scorePanel = [](std::string_view panel) {
    const VoAppConfig& app = VoAppConfig::current();
    // IsUseAllScorePanel wins over the list: with it set, a panel missing from ScorePanelNames is
    // a score panel too.
    return app.IsUseAllScorePanel ||
           std::find(app.ScorePanelNames.begin(), app.ScorePanelNames.end(), panel) != app.ScorePanelNames.end();
  };
  s.isCanShowPushBanner = [] { return RuntimeData::IsCanShowPushBanner(); };
  s.isCanShowPushInsert = [](int from) { return RuntimeData::IsCanShowPushInsert(from); };
  s.pushFromWeight = []() -> std::shared_ptr<ports::PushGameItem> {
    std::optional<ports::PushGameItem> picked = RuntimeData::GetPushDataFromWeight();
    // A null pointer tells the panel that no item was picked; otherwise it gets its own object,
    // shared with nobody yet.
    return picked ? std::make_shared<ports::PushGameItem>(std::move(*picked)) : nullptr;
  };
  s.isVerified = [] { return CommFun::IsVerified(); };
}

void connectRules() {
  rules::RuleHooks& r = rules::ruleHooks();
  r.gameVersion = [] { return QuorbisSDK::GameVersion(); };
  r.toast = [](const std::string& text) { UIMgr::ins().ShowToastTip(text); };
  // The request holds the record until its answer, so a record the facade replaced meanwhile is filled and
  // then dropped instead of being written after it is gone.
  r.getStepStatus = [](std::shared_ptr<ports::StepStateData> record) {
    SyncData* sync = QuorbisSDK::syncData();
    // Without sync data no request is made and the record stays as it was.
    if (!sync || !record) return;
    // The raw pointer is taken before record is moved into the callback. Written as record.get()
    // inside the call below, it could be evaluated after the move and give null, since the order
    // of arguments is not fixed.
    ports::StepStateData* target = record.get();
    sync->getStepStatus(target, [keep = std::move(record)](ports::StepStateData*) {});
  };
}

}  // namespace

void connectModules() {
  serveUiApi();
  connectFacade();
  connectPanels();
  connectRules();
}

}  // namespace sdk
