/*
 * Runs the SDK's life from the root's creation to the last configuration pass. Create leads to
 * preInit, which fills the hooks of the other modules and builds the facade's own; init then
 * starts the fetch and its timeout, and both lead to OnConfigUpdate. A pass goes through the UI
 * preload into applyContinuation, with guarded turning an exception into failedPass. Everything
 * shares one Facade, read anew through facade() at each call, so lambdas hold no pointer to a
 * module that a reset has ended.
 */
#include "sdk/QuorbisSDK.h"

#include <exception>

#include "core/util/UtilityEnv.h"
#include "platform/engine/BuildKind.h"
#include "platform/engine/Reset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/ui/Canvas.h"
#include "sdk/CommFun.h"
#include "sdk/bridge/IOSBridge.h"
#include "sdk/bridge/JniBridge.h"
#include "sdk/config/AcquireConfig.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/config/RuntimeData.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/events/EventMgr.h"
#include "sdk/facade/FacadeEntries.h"
#include "sdk/identity/VerifiedRecord.h"
#include "sdk/net/CommHttpCom.h"
#include "sdk/net/ProtocolHooks.h"
#include "sdk/net/SafeCtrl.h"
#include "sdk/ports/PortFactories.h"
#include "sdk/ports/Ports.h"
#include "sdk/profile/SyncData.h"
#include "sdk/profile/UserInfo.h"
#include "sdk/report/Report.h"
#include "sdk/rules/RuleUi.h"
#include "sdk/settings/SdkSettings.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/SdkClock.h"
#include "sdk/time/vp_Timer.h"

namespace {

// The facade's state of the run; every module it creates lives here.
struct Facade {
  bool isPreInit = false;
  bool isInit = false;
  bool isLoaded = false;
  bool isNewUser = false;
  bool isDebug = false;
  std::string gameVersion = "1.0.0";
  std::int64_t startTimeStamp = 0;
  // Also serves as a flag: while it is set, the game has not been called back, and
  // applyContinuation does its full work even for a safe-control update.
  std::function<void()> initialUserHideCallBack;
  std::function<void()> userDataUpdateCallBack;
  // Null when no timeout is pending.
  std::shared_ptr<vp_Timer> reqCfgTimeout;
  std::shared_ptr<vp_Timer> switchWindowTimer;
  // One count for both tap types of OnForcedUpdateConfig.
  int eggsCount = 0;
  bool switchWindowOpen = false;
  int switchCount = 0;
  engine::Handle<engine::SceneObject> root;
  std::unique_ptr<SafeCtrl> safeCtrl;
  std::unique_ptr<Report> report;
  std::unique_ptr<AcquireConfig> acquireConfig;
  std::unique_ptr<SyncData> syncData;
  sdk::ports::Owned modules;
  std::shared_ptr<sdk::ports::StepStateData> stepData;
};

// Never destroyed: its modules unregister from the bus and other statics at destruction, which must not run
// after those statics ended at program exit. engine::reset() clears it in place.
Facade& facade() {
  static Facade& f = *new Facade;
  return f;
}

// Kept outside Facade, so hooks can be installed before the root is created without touching the
// run's state.
QuorbisSDK::Hooks& facadeHooks() {
  static QuorbisSDK::Hooks h;
  return h;
}

const engine::ResetHook resetFacade{"sdk.QuorbisSDK", engine::ResetLayer::Sdk, [] {
                                      Facade& f = facade();
                                      // Both timers call back into facade(); left running, they
                                      // would act on the fresh state of the next run.
                                      if (f.reqCfgTimeout) f.reqCfgTimeout->Cancel();
                                      if (f.switchWindowTimer) f.switchWindowTimer->Cancel();
                                      // The assignment that follows replaces members in their
                                      // declared order, which would end safeCtrl and report first.
                                      // This line ends the configuration module while both still
                                      // exist.
                                      f.acquireConfig.reset();
                                      f = Facade{};
                                      facadeHooks() = QuorbisSDK::Hooks{};
                                    }};

std::string intervalText() {
  return std::to_string(QuorbisSDK::IntervalSeconds());
}

std::unique_ptr<services::AnalyticsSink> makeSink(const std::string& service) {
  // An installed hook decides alone: if it returns null, there is no fall back to the file sink.
  if (const auto& make = facadeHooks().analyticsSink) return make(service);
  const std::string& folder = utilityEnv().persistentDataPath;
  if (folder.empty()) return nullptr;
  return std::make_unique<services::FileAnalyticsSink>(service, folder);
}

void resetRootScale(engine::SceneObject& root) {
  engine::SceneObject* canvasObject = engine::findObject("Canvas");
  ui::Canvas* canvas = canvasObject ? canvasObject->getComponent<ui::Canvas>() : nullptr;
  if (!canvas) return;
  const float reference = canvas->scaler().referenceWidth;
  const float design = static_cast<float>(VoAppConfig::current().DesignWidth);
  // Equal widths need no scaling, and a design width of zero or less cannot divide. In both cases
  // CurrentRootScale keeps its value.
  if (reference == design || design <= 0) return;
  // A reference width of 1080 with a design width of 720 gives a scale of 1.5.
  const float scale = reference / design;
  RuntimeData::CurrentRootScale = scale;
  CommFun::Log("reset root scale: reference " + std::to_string(reference) + ", design " + std::to_string(design) +
               ", scale " + std::to_string(scale));
  root.transform().setLocalScale({scale, scale, scale});
}

// Gives the protocol and the configuration what they read of the facade.
void fillHooks() {
  // The lambdas capture nothing and look up their source when called, so they can be installed
  // before the modules exist and give current values later.
  sdk::ProtocolHooks& protocol = sdk::protocolHooks();
  protocol.gameVersion = [] { return QuorbisSDK::GameVersion(); };
  protocol.isNewUser = [] { return QuorbisSDK::IsNewUser(); };
  protocol.setSafeCtrlUpdate = [](bool on) { RuntimeData::IsSafeCtrlUpdate = on; };
  protocol.reqConfig = [] { QuorbisSDK::ReqConfig(); };
  protocol.showForceUpdateView = [] { sdk::rules::showForceUpdateView(); };
  protocol.userId = [] { return UserInfo::ins().userID(); };
  protocol.kivuId = [] { return UserInfo::ins().kivuID; };
  protocol.unionId = [] { return UserInfo::ins().unionID; };
  protocol.htUid = [] { return UserInfo::ins().Ht_UID(); };
  sdk::config::ConfigHooks& config = sdk::config::configHooks();
  config.onConfigUpdate = [] { QuorbisSDK::OnConfigUpdate(); };
  config.secondsSinceStart = [] { return QuorbisSDK::IntervalSeconds(); };
  config.surpriseDrawCount = [] {
    const sdk::ports::StepStateData* step = QuorbisSDK::StepData();
    // -1 marks a missing step record, as distinct from a count of 0.
    return step ? step->SurpriseCount() : -1;
  };
  CommFun::Hooks& common = CommFun::hooks();
  common.isDebug = [] { return QuorbisSDK::IsDebug(); };
  common.isRemoteTestOpt = [] { return VoAppConfig::current().IsRemoteTestOpt; };
  common.logTag = [] { return VoAppConfig::current().tagForLog; };
}

void preInit() {
  Facade& f = facade();
  if (f.isPreInit) return;
  QuorbisSDK::Hooks& hooks = facadeHooks();
  f.isLoaded = false;
  // An absent key reads as 0 and means a first start. The next line stores the time under it, so
  // later runs find a value, while isNewUser stays true for the rest of this run.
  f.isNewUser = Storage::getInt("ZR_NEW_USER", 0) == 0;
  if (f.isNewUser) Storage::setInt("ZR_NEW_USER", static_cast<int>(sdk::clock::unixSeconds()));
  // Comes before the modules are created, so that code they run while being built finds the hooks
  // filled.
  fillHooks();
  if (hooks.languageInit) hooks.languageInit();
  IOSBridge::Ins();
  f.safeCtrl = std::make_unique<SafeCtrl>();
  // The modules of the subsystems above the SDK, in their order of creation.
  sdk::ports::createModules(f.modules, sdk::ports::Stage::BeforeReport);
  QuorbisSDK::verified();
  f.report = std::make_unique<Report>(makeSink("firebase"), makeSink("facebook"));
  // Installed once the report module exists; until then OnError only logs, unless another hook was
  // set.
  CommFun::hooks().report = [](const std::string& id, const std::map<std::string, std::string>& fields) {
    QuorbisSDK::SubmitEvent(id, ReportParams(fields.begin(), fields.end()));
  };
  f.acquireConfig = std::make_unique<AcquireConfig>();
  f.acquireConfig->execLocal();
  f.syncData = std::make_unique<SyncData>();
  sdk::ports::createModules(f.modules, sdk::ports::Stage::AfterConfig);
  // Set before isPreInit, because IntervalSeconds subtracts it as soon as that flag is on.
  f.startTimeStamp = sdk::clock::unixSeconds();
  Storage::setInt("LAST_TIME_LEAVE", 0);
  // Set before the two hooks run, so that code they call already sees the SDK as pre-initialised.
  // An exception further up leaves it false, and the next Create goes through the steps again.
  f.isPreInit = true;
  if (hooks.loadDependencies) hooks.loadDependencies();
  // Nothing waits for this load; OnConfigUpdate asks again with a continuation of its own.
  if (hooks.preLoadUI) hooks.preLoadUI([] {});
}

void startLoadCfg() {
  Facade& f = facade();
  f.acquireConfig->init();
  f.reqCfgTimeout = vp_Timer::In(5.0f, [] {
    // The timer has fired, so its handle is dropped first; otherwise OnConfigUpdate would try to
    // cancel it.
    facade().reqCfgTimeout.reset();
    QuorbisSDK::SubmitEvent("pb_local_cfg_timerend", "Interval", intervalText());
    CommFun::Log("超时! ,使用本地配置进入!");
    QuorbisSDK::OnConfigUpdate();
  });
}

void runInitialUserHide() {
  Facade& f = facade();
  if (!f.initialUserHideCallBack) return;
  // Taken out and cleared before the call, so a nested pass cannot run it twice, and a new
  // callback that it sets through init is not wiped afterwards.
  auto callback = std::move(f.initialUserHideCallBack);
  f.initialUserHideCallBack = nullptr;
  callback();
}

void applyContinuation() {
  Facade& f = facade();
  const auto& check = facadeHooks().checkLowVersion;
  // Without a hook the version passes. A refusal returns with the game's callback still pending,
  // so a later accepted pass can run it.
  if (check && !check()) {
    QuorbisSDK::SubmitEvent("pb_dl_qd_getcfg_err", "Interval", intervalText(), "ErrMsg", "lowVersion");
    CommFun::OnError(10000, "LowVersion");
    return;
  }
  // Skipped only for a safe-control update after the game has been called back; such a pass goes
  // straight to INIT_OVER.
  if (!RuntimeData::IsSafeCtrlUpdate || f.initialUserHideCallBack) {
    ConfigData* config = QuorbisSDK::Config();
    // With no configuration the invitation queries run as well; only score mode leaves them out.
    if (!(config && config->isScoreModel())) {
      QuorbisSDK::ApprenticeQueryInvitRewards();
      QuorbisSDK::ApprenticeQueryInvitChildren(UserInfo::ins().userID());
    }
    runInitialUserHide();
    CommFun::Log("开始同步用户数据!!!");
    UserInfo::ins().SyncUserInfo();
    f.isLoaded = true;
  }
  EventMgr::ins().send(EVENT_KEY::INIT_OVER);
  // Cleared after the event, so INIT_OVER listeners called during the send can still read why the
  // pass ran.
  RuntimeData::IsSafeCtrlUpdate = false;
}

void failedPass(const std::string& what) {
  // If the callback itself threw, its field is already empty and it is not called a second time.
  runInitialUserHide();
  CommFun::Log("Error:" + what);
  QuorbisSDK::SubmitEvent("pb_dl_qd_getcfg_err", "Interval", intervalText(), "ErrMsg", what);
  CommFun::OnError(10000, what);
}

template <typename Body>
void guarded(Body body) {
  try {
    body();
  } catch (const std::exception& e) {
    failedPass(e.what());
  } catch (...) {
    failedPass("unknown failure");
  }
}

}  // namespace

QuorbisSDK::Hooks& QuorbisSDK::hooks() {
  return facadeHooks();
}

void QuorbisSDK::Create(engine::SceneObject& root) {
  Facade& f = facade();
  f.eggsCount = 0;
  f.root = &root;
  // The path and scale are set before preInit, so the modules created there can read them. A
  // second Create replaces root, path and scale, but preInit returns at once.
  RuntimeData::QuorbisRootPath = CommFun::GetRoute(root, "/");
  CommHttpCom::RootPath = RuntimeData::QuorbisRootPath;
  resetRootScale(root);
  preInit();
}

void QuorbisSDK::Start(engine::SceneObject& root) {
  JniBridge::registerEvent(root.name());
  if (VoAppConfig::current().IsDevelop)
    for (int i = 0; i < 10; ++i) CommFun::Log("<color=#ff0000>Warning 开发模式已打开,正式版本请一定要关闭</color>");
}

void QuorbisSDK::init(const std::string& version, std::function<void()> initialUserHide,
                      std::function<void()> userDataUpdate) {
  Facade& f = facade();
  // Without this check startLoadCfg would use an acquireConfig that does not exist yet.
  if (!f.isPreInit) {
    CommFun::LogErr("QuorbisSDK.init before the SDK root exists");
    return;
  }
  // Stored before the fetch starts, so a pass that begins during it finds them. On a later init
  // nothing is fetched: the new callback waits for the next pass, and the version argument is
  // ignored.
  f.initialUserHideCallBack = std::move(initialUserHide);
  f.userDataUpdateCallBack = std::move(userDataUpdate);
  if (!f.isInit) {
    f.gameVersion = version;
    startLoadCfg();
    Storage::setInt("LAST_TIME_LEAVE", 0);
    f.isInit = true;
  }
  VoAppConfig& app = VoAppConfig::current();
  if (app.IsRemoteTestOpt) CommFun::Log("Warning 注意:云测版本!!");
  // Outside debug the app setting cannot skip video ads. QuorbisSDK::IsSkipVideoAd does not read
  // this flag but asks the configuration.
  if (!app.IsDebug) app.IsSkipVideoAd = false;
}

void QuorbisSDK::OnConfigUpdate() {
  Facade& f = facade();
  // Whoever comes first cancels the pending timeout, so it does not start another pass.
  if (f.reqCfgTimeout) {
    f.reqCfgTimeout->Cancel();
    f.reqCfgTimeout.reset();
  }
  ConfigData* config = Config();
  // Without a configuration the pass ends here: no callback to the game and no INIT_OVER.
  if (!config) return;
  guarded([&] {
    // The switch only turns debugging on: a later configuration without it leaves the flags and
    // the stored "ForcedLog" set.
    if (config->DebugSwitch()) {
      if (VoAppConfig::Ins()) VoAppConfig::Ins()->IsDebug = true;
      f.isDebug = true;
      Storage::setBool("ForcedLog", true);
    }
    sdk::ports::redBag().init(config->RedBagConfig());
    if (config->IsOpenStepRB()) InitStepData();
    sdk::ports::ad().init();
    sdk::ports::ad().preLoadAds();
    const Hooks& hooks = facadeHooks();
    if (hooks.loadDependencies) hooks.loadDependencies();
    if (hooks.fillRemoteLanguage) hooks.fillRemoteLanguage(config->Language());
    if (hooks.preLoadUI) {
      // The continuation has its own guard because the hook may run it after this call has
      // returned, when the outer guard is gone. If it runs at once, the inner guard catches the
      // failure and the outer one does not report it again.
      hooks.preLoadUI([] { guarded(applyContinuation); });
    } else {
      applyContinuation();
    }
  });
}

void QuorbisSDK::ReqConfig(std::function<void()> done) {
  Facade& f = facade();
  if (!f.acquireConfig) return;
  // There is one slot, so a new request replaces the callback of one still under way, even when
  // its own done is empty.
  f.acquireConfig->onComplete = [done = std::move(done)](ConfigData&) {
    if (done) done();
  };
  f.acquireConfig->exe();
}

void QuorbisSDK::onPause() {
  // Stored before the event, so ON_PAUSE listeners can read the new value; preInit and the first
  // init set it back to 0.
  Storage::setInt("LAST_TIME_LEAVE", static_cast<int>(sdk::clock::unixSeconds()));
  EventMgr::ins().send(EVENT_KEY::ON_PAUSE);
  if (Report* r = report()) r->SubmitEvent("pb_on_pause", {{"Interval", intervalText()}, {"Path", r->GetTop3Events()}});
}

void QuorbisSDK::onResume() {
  EventMgr::ins().send(EVENT_KEY::ON_RESUME);
  Report* r = report();
  const auto& isVerified = facadeHooks().isVerified;
  // Here an absent isVerified hook counts as not verified, so nothing is sent.
  if (r && IsInit() && isVerified && isVerified()) r->ReportFBAction();
  if (r) r->SubmitEvent("pb_on_resume", "Interval", intervalText());
}

void QuorbisSDK::OnForcedUpdateConfig(int type) {
  if (!engine::isDeveloperBuild()) return;
  Facade& f = facade();
  if (type == 0) {
    ++f.eggsCount;
    // The sixth tap opens the window and restarts the count. Further type 0 taps while it is open
    // count towards the type 1 threshold too.
    if (f.eggsCount > 5 && !f.switchWindowOpen) {
      f.switchWindowOpen = true;
      f.eggsCount = 0;
      f.switchWindowTimer = vp_Timer::In(30.0f, [] { facade().switchWindowOpen = false; });
    }
    return;
  }
  if (type != 1 || !f.switchWindowOpen) return;
  ++f.eggsCount;
  // The eleventh counted tap gets through.
  if (f.eggsCount <= 10) return;
  if (facadeHooks().resetBundles) facadeHooks().resetBundles();
  // The flag with a marked record: "VERIFIED" alone verifies nobody while verification is on.
  sdk::identity::grantTesterVerification();
  sdk::ports::ad().init();
  // The version is stored before ReqConfig and removed right after it, so it is in place only
  // while the request is being started.
  if (ConfigData* config = Config()) Storage::setString("ForcedVersion", config->HeadVersion());
  const std::string shown = Storage::getString("ForcedVersion", GameVersion());
  if (facadeHooks().toast) facadeHooks().toast("开开了!!!" + shown);
  ReqConfig([] { CommFun::Log("拉取配置完成"); });
  Storage::removeStorage("ForcedVersion");
  f.switchWindowOpen = false;
  // Left running, the old timer would close a window opened later.
  if (f.switchWindowTimer) f.switchWindowTimer->Cancel();
  f.eggsCount = 0;
}

void QuorbisSDK::onUserDataUpdate() {
  if (const auto& callback = facade().userDataUpdateCallBack) callback();
}

void QuorbisSDK::OnJavaMsg(const std::string& text) {
  EventParam param;
  param.p1 = text;
  EventMgr::ins().send(EVENT_KEY::APP_DOWNLOAD_PROGRESS, param);
}

void QuorbisSDK::InitStepData() {
  // Each call puts a new record in place, as does every pass with IsOpenStepRB on, so a pointer
  // from StepData should not be kept across one.
  facade().stepData = sdk::facade::InitStepData();
}

sdk::ports::StepStateData* QuorbisSDK::StepData() {
  return facade().stepData.get();
}

bool QuorbisSDK::IsPreInit() {
  return facade().isPreInit;
}
bool QuorbisSDK::IsInit() {
  return facade().isInit;
}
bool QuorbisSDK::IsLoaded() {
  return facade().isLoaded;
}
bool QuorbisSDK::IsNewUser() {
  return facade().isNewUser;
}
bool QuorbisSDK::IsDebug() {
  const VoAppConfig* app = VoAppConfig::Ins();
  // Either source is enough, and the app settings may not exist yet.
  return facade().isDebug || (app && app->IsDebug);
}
bool QuorbisSDK::IsSkipVideoAd() {
  ConfigData* config = Config();
  return config && config->IsSkipVideoAds();
}
std::string QuorbisSDK::GameVersion() {
  return facade().gameVersion;
}
std::int64_t QuorbisSDK::StartTimeStamp() {
  return facade().startTimeStamp;
}
std::int64_t QuorbisSDK::IntervalSeconds() {
  const Facade& f = facade();
  // Started at 1000 and asked at 1042 it gives 42. Before pre-initialisation the start is still 0,
  // and the difference would be the whole Unix time.
  return f.isPreInit ? sdk::clock::unixSeconds() - f.startTimeStamp : 0;
}
int QuorbisSDK::GetCurrentMaxLevel() {
  return Storage::getInt("MAX_LEVEL", 0);
}
ConfigData* QuorbisSDK::Config() {
  return sdk::config::currentConfig();
}
Report* QuorbisSDK::report() {
  return facade().report.get();
}
SyncData* QuorbisSDK::syncData() {
  return facade().syncData.get();
}
AcquireConfig* QuorbisSDK::acquireConfig() {
  return facade().acquireConfig.get();
}
engine::SceneObject* QuorbisSDK::RootObject() {
  return facade().root.get();
}

void QuorbisSDKComponent::awake() {
  QuorbisSDK::Create(object());
}
void QuorbisSDKComponent::start() {
  QuorbisSDK::Start(object());
}
void QuorbisSDKComponent::update() {
  sdk::ports::NativeAd* native = sdk::ports::ad().nativeAd();
  // There may be no native ad front, and then the frame does nothing.
  if (native) native->OnUpdate();
}
void QuorbisSDKComponent::onApplicationPause(bool paused) {
  if (paused) {
    QuorbisSDK::onPause();
  } else {
    QuorbisSDK::onResume();
  }
}

void registerSdkComponentTypes() {
  // The check makes repeated calls harmless.
  if (!engine::isComponentTypeRegistered("QuorbisSDK"))
    engine::registerComponentType<QuorbisSDKComponent>("QuorbisSDK");
}
