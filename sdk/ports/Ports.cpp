/*
 * Routes calls on each subsystem to its installed module or, when that pointer is null, to an
 * inert implementation, so callers get a usable reference without a null check. install()
 * overwrites one shared set of raw pointers, and getters such as ad() read it anew on each call
 * through either(). The set owns nothing: whoever installs a module has to keep it alive while it
 * is installed. Apart from this, nameOf() turns an ad source into its text.
 */
#include "sdk/ports/Ports.h"

#include "platform/engine/Reset.h"
#include "sdk/QuorbisSDK.h"

namespace sdk::ports {
namespace {

class NullAd final : public Ad {
 public:
  void init() override {}
  void preLoadAds() override {}
  void ShowRewardVideo(const std::optional<std::string>&, AD_FROM, std::function<void(bool)> cb, bool) override {
    // Runs before ShowRewardVideo returns, so the caller's state must be ready for the answer
    // before it makes the call. The test is needed because invoking an empty std::function throws.
    if (cb) cb(false);
  }
  bool IsRewardVideoReady() const override { return false; }
  void ShowInterstitial() override {}
  ADType Type() const override { return ADType::Applovin; }
  void OpenAdInspector() override {}
  // Unlike ad() itself, this and the three getters below can yield null, so their callers have to
  // test the pointer.
  RewardVideo* rewardVideo() override { return nullptr; }
  Interstitial* interstitial() override { return nullptr; }
  Banner* banner() override { return nullptr; }
  NativeAd* nativeAd() override { return nullptr; }
};

class NullRedBag final : public RedBag {
 public:
  std::int64_t balance() const override { return 0; }
  std::int64_t diamond() const override { return 0; }
  std::int64_t gold() const override { return 0; }
  void init(const std::string&) override {}
  std::optional<BaseConfig> Config() const override { return std::nullopt; }
  // The other answers here are zero, false or empty; this one is true, so without an installed
  // wallet callers take the critical path.
  bool IsCritical() const override { return true; }
  // Additions are dropped: after AddBalance(500), which returns 0, balance() is still 0.
  std::int64_t AddBalance(std::int64_t) override { return 0; }
  std::int64_t AddDiamond(std::int64_t) override { return 0; }
  std::int64_t AddGold(std::int64_t) override { return 0; }
  bool AddBalance(EShopType, std::int64_t, bool) override { return false; }
};

class NullCashRequests final : public CashRequests {
 public:
  void TxModule(const std::string&, const std::string&, std::int64_t, const std::string&,
                std::function<void(const TXResp&)> onComplete) override {
    // The text and the -1 both mark the failure; the callback runs inside the call.
    if (onComplete) onComplete(TXResp{kNotBuilt, {}, -1});
  }
  void TxModuleReserve(const std::string&, const std::string&, std::int64_t,
                       std::function<void(const TXResp&)> onComplete) override {
    if (onComplete) onComplete(TXResp{kNotBuilt, {}, -1});
  }
  void InviteTxModule(const std::string&, const std::string&, std::int64_t, const std::string&,
                      std::function<void(const InviteTXResp&)> onComplete) override {
    // The number here is 0, not the -1 of the two requests above, so the text is what marks the
    // failure.
    if (onComplete) onComplete(InviteTXResp{kNotBuilt, 0});
  }
  void Lottery(int, std::function<void(const LotteryData&)> onComplete) override {
    if (onComplete) onComplete(LotteryData{kNotBuilt, {}});
  }
};

class NullStepState final : public StepStateData {
 public:
  void updateRemoteData(const nlohmann::ordered_json&) override {}
  int SurpriseCount() const override { return 0; }
};

class NullCashPanels final : public CashPanels {
 public:
  // Gives the caller a new object of its own, never null. Its updateRemoteData() ignores what it
  // gets, so SyncData::getStepStatus() can hand it a reply like any other step state.
  std::unique_ptr<StepStateData> newStepStateData() override { return std::make_unique<NullStepState>(); }
  void RewardRedBagSetAmount(engine::SceneObject&, std::int64_t, bool) override {}
  void RewardRedBagSetAutoPop(engine::SceneObject&, bool) override {}
  void TxOKSetAmount(engine::SceneObject&, std::int64_t) override {}
  void RouletteSetType(engine::SceneObject&, int) override {}
  void MulRedBagAni(int, engine::Vec3, engine::Vec3, std::function<void()> callback) override {
    // Nothing flies, but the callback still has to run, or whatever waits for the end of the
    // animation would never go on.
    if (callback) callback();
  }
  void MulRedBagAniByShopType(EShopType, std::int64_t, int, engine::Vec3, engine::Vec3,
                              std::function<void()> callback) override {
    if (callback) callback();
  }
  void ReceivePropAni(int, engine::Vec3, int, std::function<void()> callback) override {
    if (callback) callback();
  }
};

class NullKivu final : public Kivu {
 public:
  void Init() override {}
  void GetUserInfo(std::function<void(int, const std::optional<std::string>&)> callback, bool) override {
    // Status 0 comes with no data, so a callback has to test the optional and not rely on the
    // status alone.
    if (callback) callback(0, std::nullopt);
  }
  void CancelAuthorize(std::function<void()> callback) override {
    if (callback) callback();
  }
  // Nothing was shared: 0 through the main-thread queue, as a real share answers.
  void shareAppToFriend(std::function<void(int)> callback) override {
    // The lambda holds its own copy of the callback, because the parameter is gone by the time the
    // queue runs it. An empty callback queues nothing.
    if (callback) QuorbisSDK::ExecuteInUpdate([callback] { callback(0); });
  }
};

class NullApprentice final : public Apprentice {
 public:
  void exe(const std::string&, const std::string&, const std::string&, ApprenticeCallbacks callbacks) override {
    // The command is ignored, so every callback that is set gets an empty answer: a caller that
    // sets two of them for one command is answered twice.
    if (callbacks.onCompleteQueryInvitRewards) callbacks.onCompleteQueryInvitRewards(ApprenticeData{});
    if (callbacks.onCompleteQueryInvitChildren) callbacks.onCompleteQueryInvitChildren(InvitChildrenData{});
    if (callbacks.onCompleteSetParentInviteCode) callbacks.onCompleteSetParentInviteCode(ParentInviteCodeData{}, -1);
  }
};

class NullPromotion final : public Promotion {
 public:
  void PushGameMgrInit() override {}
  std::shared_ptr<PushGameItem> PushGameItemFrom(const nlohmann::ordered_json&) override { return nullptr; }
  bool PushGamesBannerExists() const override { return false; }
  void PushGamesBannerShow() override {}
  void PushGamesBannerHide() override {}
  void PushInternalInitData(engine::SceneObject&, const PushGameItem&) override {}
  void ShopNewInitDiamond(engine::SceneObject&) override {}
  void ShopNewInitGold(engine::SceneObject&) override {}
};

// A function-local static is built on first use, so install() and the getters work even when
// called while other files' globals are still being initialised.
Installed& current() {
  static Installed ports;
  return ports;
}

// Clears only the pointers; the modules are not destroyed here, since the set does not own them.
const engine::ResetHook resetPorts{"sdk.ports", engine::ResetLayer::Sdk, [] { current() = Installed{}; }};

template <class Port, class Null>
Port& either(Port* installedPort) {
  static Null none;
  return installedPort ? *installedPort : none;
}

}  // namespace

void install(const Installed& ports) {
  current() = ports;
}

// Refers to the live set, so a later install() or reset shows through it; copy it for a stable
// snapshot.
const Installed& installed() {
  return current();
}

Ad& ad() {
  return either<Ad, NullAd>(current().ad);
}
RedBag& redBag() {
  return either<RedBag, NullRedBag>(current().redBag);
}
CashRequests& cashRequests() {
  return either<CashRequests, NullCashRequests>(current().cashRequests);
}
CashPanels& cashPanels() {
  return either<CashPanels, NullCashPanels>(current().cashPanels);
}
Kivu& kivu() {
  return either<Kivu, NullKivu>(current().kivu);
}
Apprentice& apprentice() {
  return either<Apprentice, NullApprentice>(current().apprentice);
}
Promotion& promotion() {
  return either<Promotion, NullPromotion>(current().promotion);
}

std::string nameOf(AD_FROM from) {
  // Indexed by distance from AD_FROM::NULL_, so the order must follow the enum and the enum values
  // must be consecutive. An entry added in the middle of only one of them shifts every later name.
  static const char* const names[] = {"NULL",
                                      "ST_TX",
                                      "CLOSE_RB",
                                      "MORE_GAME",
                                      "GUOG_ENTER",
                                      "GUOG_TX",
                                      "HOURLY_ENTER",
                                      "HOURLY_TX",
                                      "RBB_TASK_0",
                                      "RBB_TASK_1",
                                      "RBB_TX",
                                      "RB_DOUBLE_REWARD",
                                      "ZP_START",
                                      "ZP_START2",
                                      "ZP_START3",
                                      "ZP_START4",
                                      "ZP_START5",
                                      "SIGN_TASK",
                                      "SIGN_RBB",
                                      "SIGN_TX",
                                      "GAME_ADD_STEP",
                                      "GAME_FREE_STEP",
                                      "GAME_ADD_PROP",
                                      "SURPRISE_ENTER",
                                      "SURPRISE_START",
                                      "HOURLY_ADD_CT",
                                      "SUPRICEBOX_ADD_CT",
                                      "DDHB",
                                      "GAME_DOUBLE_GOLD",
                                      "SHOP_GET_BOX_OR_GOLD",
                                      "DRESS_SHOP_GET",
                                      "TASK_TX"};
  const int index = static_cast<int>(from) - static_cast<int>(AD_FROM::NULL_);
  // The table has 32 names: index 2 gives "CLOSE_RB", 31 gives "TASK_TX", and -1 or 32 gives an
  // empty string instead of reading outside the array.
  if (index < 0 || index >= static_cast<int>(std::size(names))) return {};
  return names[index];
}

}  // namespace sdk::ports
