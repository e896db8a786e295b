#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "sdk/identity/VerifiedData.h"
#include "sdk/ports/CashPorts.h"
#include "sdk/ports/SocialPorts.h"
#include "sdk/report/ReportFields.h"

class AcquireConfig;
class ConfigData;
class Report;
class SyncData;
class Verified;
namespace engine {
class SceneObject;
}
namespace services {
class AnalyticsSink;
}

// The SDK facade: it creates every SDK module once (pre-initialisation, at the creation of the SDK root),
// starts the configuration fetch when the game calls init, applies each configuration that arrives, calls the
// game back once the SDK is ready, reports the app's pauses and resumes, and hands work from other threads to
// the main thread. Everything but ExecuteInUpdate is main-thread only. engine::reset() forgets the whole run.
//
// Start-up: init sends "regist" and starts a 5-second timer; the reply or the timer, whichever comes first,
// runs OnConfigUpdate. The configuration may be applied several times in a run (a late reply after the timer,
// the score-mode switch, ReqConfig): every pass repeats the whole apply; the game's ready callback runs on the
// first pass that reaches it only; every successful pass ends with INIT_OVER, so its listeners must accept it
// more than once. A refused version stops a pass before the callback and INIT_OVER; any failure inside a pass
// still calls the game back (once), reports 10000 and "pb_dl_qd_getcfg_err", and sends no INIT_OVER.
//
// The main-thread queue: ExecuteInUpdate is the one SDK operation callable from any thread (ad-network and
// native callbacks, a sharing callback, every SDK timer firing). Queued callbacks run on the main thread at
// the next drain, in the order queued, outside the queue's lock, so a callback may queue further callbacks;
// those run at the drain after. A drain on an empty queue reads one flag and takes no lock. A frame hook
// ("sdk.ExecuteInUpdate", in the late-update phase) drains it every frame.
class QuorbisSDK {
 public:
  QuorbisSDK() = delete;

  // What the facade calls of modules built above the SDK's base (panels, texts, bundles, rules, features).
  // Every entry may be empty: then that step does nothing (a continuation runs at once, a check passes).
  struct Hooks {
    std::function<void()> languageInit;                           // Language.Init
    std::function<void(const std::string&)> fillRemoteLanguage;   // the configuration's "Language" text
    std::function<void()> loadDependencies;                       // the bundle manifest and UI dependencies
    std::function<void(std::function<void()>)> preLoadUI;         // loads the UI bundle, then the continuation
    std::function<bool()> checkLowVersion;                        // false: the version is refused
    std::function<bool()> isVerified;                             // the player counts as verified
    std::function<double()> apprenticeBalance;                    // yuan, for reports
    std::function<void(const std::string&)> toast;                // a short message
    std::function<std::string(const std::string&)> languageText;  // a text of the localisation table
    std::function<void()> resetBundles;                           // drops every bundle and cached panel
    // The two analytics services ("firebase", "facebook"); empty: files in the data folder.
    std::function<std::unique_ptr<services::AnalyticsSink>(const std::string& service)> analyticsSink;
  };
  static Hooks& hooks();

  // --- Start-up ---
  // At the creation of the SDK root: the root's path and scale, then the pre-initialisation (once a run).
  static void Create(engine::SceneObject& root);
  // At the root's start: the native download hook; the development warning.
  static void Start(engine::SceneObject& root);
  // The game's start call: the first one sends "regist" with the 5-second fallback; a later one only replaces
  // the two callbacks. initialUserHide runs once, on the first pass that reaches it; userDataUpdate after
  // every profile pull that changed the player's data.
  static void init(const std::string& version, std::function<void()> initialUserHide,
                   std::function<void()> userDataUpdate);
  // Applies the configuration in force (see above).
  static void OnConfigUpdate();
  // Fetches and applies the configuration again; done runs once when the fetch completes.
  static void ReqConfig(std::function<void()> done = {});
  static void onPause();
  static void onResume();
  // The hidden tester switch (developer builds only; release builds ignore every tap): six taps of type 0
  // open a 30-second window; within it, a tap of type 1 bringing the count above 10 pretends the newest
  // version, marks the player verified, starts the ads, drops the bundles and asks for the configuration.
  static void OnForcedUpdateConfig(int type);
  static void onUserDataUpdate();
  // The Android download class's message: APP_DOWNLOAD_PROGRESS with p1 = the text.
  static void OnJavaMsg(const std::string& text);

  // --- State ---
  static bool IsPreInit();
  static bool IsInit();
  static bool IsLoaded();
  static bool IsNewUser();
  static bool IsDebug();
  static bool IsSkipVideoAd();
  static std::string GameVersion();  // "1.0.0" until init
  static std::int64_t StartTimeStamp();
  // Whole seconds since the pre-initialisation (every report's "Interval").
  static std::int64_t IntervalSeconds();
  // Whole days since the first start ("ZR_NEW_USER", server time), rounded down; 0 when never started.
  static std::int64_t GetRegisterDays();
  // The stored "MAX_LEVEL" (0 when absent).
  static int GetCurrentMaxLevel();
  static ConfigData* Config();
  static Report* report();
  static SyncData* syncData();
  static AcquireConfig* acquireConfig();
  // The identity check of the run (made by the pre-initialisation, or on first use).
  static ::Verified& verified();
  static engine::SceneObject* RootObject();

  // --- Report entries (nothing but their other effects before the pre-initialisation) ---
  static void LevelStart(int level);
  static void LevelPass(int level);
  static void LevelFail(int level);
  static void LevelUp(int level);
  static void ReliveByVideo();
  static void ReliveByDiamond();
  static void ReliveByGold();
  static void GuideStart();
  static void GuidePass();
  static void GuideFail();
  // Counts a board move; reports the 1st, (n+1)th, (2n+1)th ... move of the run (n: SwitchCountToReport).
  static void SwitchReport();
  static int SwitchCount();
  static void SubmitEvent(const std::string& eventId, ReportParams params = {});
  static void SubmitEvent(const std::string& eventId, const std::string& key, const std::string& value);
  static void SubmitEvent(const std::string& eventId, const std::string& key1, const std::string& value1,
                          const std::string& key2, const std::string& value2);

  // --- Entries of the reward features ---
  // The cash-reward and invitation flows forward to sdk/ports/FeatureEntries.h: while a feature is not built
  // an entry does nothing at all, or calls on-show then on-hide when it takes both. An entry behind a
  // configuration switch does nothing at all (no report, no panel, no callback) while the switch is off or
  // before a configuration store exists. The other entries are the SDK's own (sdk/facade/FacadeEntries.h).

  // Withdrawals (amounts in fen). The text variants take yuan as a decimal text, rounded to the nearest fen;
  // a text that is no amount of money sends nothing and answers the callback at once with an error.
  static void WithTxReserve(const std::string& activityId, const std::string& rewardId, std::int64_t amountFen,
                            std::function<void(const sdk::ports::TXResp&)> callback);
  static void WithTxReserve(const std::string& activityId, const std::string& rewardId, const std::string& amountYuan,
                            std::function<void(const sdk::ports::TXResp&)> callback);
  static void WithTX(const std::string& activityId, const std::string& rewardId, std::int64_t amountFen,
                     const std::string& token, std::function<void(const sdk::ports::TXResp&)> callback);
  static void WithTX(const std::string& activityId, const std::string& rewardId, const std::string& amountYuan,
                     const std::string& token, std::function<void(const sdk::ports::TXResp&)> callback);
  static void InviteTx(const std::string& activityId, const std::string& rewardId, std::int64_t amountFen,
                       const std::string& token, std::function<void(const sdk::ports::InviteTXResp&)> callback);

  // Draws: the wheel and the surprise box share one pending callback.
  static void DzpStart(std::function<void(const sdk::ports::LotteryData&)> callback);
  static void SurpriseStart(std::function<void(const sdk::ports::LotteryData&)> callback);

  // Invitations; the last answers stay readable for the run (none before the first).
  static void ApprenticeQueryInvitRewards(std::function<void(const sdk::ports::ApprenticeData&)> callback = {});
  static void ApprenticeQueryInvitChildren(const std::string& queryId,
                                           std::function<void(const sdk::ports::InvitChildrenData&)> callback = {});
  static void ApprenticeSetParentInviteCode(const std::string& code,
                                            std::function<void(const sdk::ports::ParentInviteCodeData&, int)> callback);
  static const sdk::ports::ApprenticeData* ApprenticeData();
  static const sdk::ports::InvitChildrenData* InvitChildrenData();

  // The identity check: sets its one callback (replacing a waiting one) and starts it.
  static void VerifiedStart(const std::string& cardNo, const std::string& realName,
                            std::function<void(std::optional<VerifiedData>)> callback);

  // The post-level reward (origin 0: a level was won; 1: the floating envelope was tapped) and the openers.
  static void LevelReward(std::function<void()> onShow, std::function<void()> onHide, int origin);
  static void OpenRewardRedBag(std::function<void()> onShow, std::function<void()> onHide);
  static void OpenSignView(bool isFirst);                                                                // IsOpenQD
  static void OpenRouletteView(int origin, std::function<void()> onShow, std::function<void()> onHide);  // IsOpenDZP
  static void OpenSurpriseBox(std::function<void()> onShow, std::function<void()> onHide);
  static void OpenHourlyKillView();         // IsOpenMS
  static void OpenGuogKillView();           // IsOpenGG
  static void OpenShopDiamond(bool slide);  // IsOpenShop
  static void OpenShopGold(bool slide);     // IsOpenShop
  static void OpenDressShop();              // IsOpenDressShop
  static void OpenApprenticeView();         // IsOpenST
  static void OpenAgeTipView();             // IsOpenAgeTip

  // The fly-ins of the panel framework. After the prop fly-in the callback runs, then the wheel tip: with the
  // cash balance 9990 to 9998 fen and "ROU_TIPS_COUNT" below the configuration's PopRouTipsMaxCount, the
  // prompt with the third wheel tip, and "ROU_TIPS_COUNT" + 1.
  static void ShowReceivePropAni(int propType, int count, engine::Vec3 target, std::function<void()> callback);
  static void ShowMulRedBagAniByShopType(sdk::ports::EShopType type, float amount, engine::Vec3 origin,
                                         engine::Vec3 target, std::function<void()> callback);

  // Checks and small answers.
  static void ShowInterstitial();
  static bool IsOpenTipsAd(const std::string& panelName);
  // The configuration's head version is later than GameVersion (part by part).
  static bool IsHaveNewVersion();
  // Opens the configuration's "DownLoadJumpUrl" when it is an https address.
  static void JumpToUpdateView();
  // A new step-state record; with IsOpenStepRB on, the server's step states fill it when they come.
  static void InitStepData();
  // The current step-state record; none before the first InitStepData.
  static sdk::ports::StepStateData* StepData();

  // --- The main-thread queue ---
  // Queues the callback for the next drain; an empty one is ignored.
  static void ExecuteInUpdate(std::function<void()> callback);
  // Queues a callback with identity; at the drain it is skipped when its target is gone.
  static void ExecuteInUpdate(engine::Callback<> callback);

  // Runs every callback queued before this call, in order. A callback that throws is reported through
  // CommFun::OnError (code 10000, "ExecuteInUpdate Err: " + its message) and the rest of the batch still runs.
  // Main thread only.
  static void DrainUpdateQueue();
};

// The facade's component on the SDK root object (template type "QuorbisSDK"): creation, start, the native
// ad front's frame, pause and resume.
class QuorbisSDKComponent : public engine::Component {
 public:
  void awake() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
};

// Registers the template type "QuorbisSDK".
void registerSdkComponentTypes();
