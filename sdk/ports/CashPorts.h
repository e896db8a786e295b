#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Math.h"

namespace engine {
class SceneObject;
}

// What the SDK calls of the cash-reward features, built above it.
namespace sdk::ports {

// Currency or price kind of shops, rewards and flights.
enum class EShopType : int {
  None = 0,
  Balance = 1,
  Diamond = 2,
  Gold = 3,
  Video = 4,
  Level = 5,
  RemoveAd = 100,
  Harmer = 101,
};

// The wallet: cash in fen, diamonds and gold in hundredths of the unit shown. Every change is stored, sent
// on the bus and pushed to the server by the wallet itself.
class RedBag {
 public:
  struct BaseConfig {
    std::int64_t TargetAmount = 0;   // fen
    std::int64_t InitialAmount = 0;  // fen
  };

  virtual ~RedBag() = default;
  virtual std::int64_t balance() const = 0;
  virtual std::int64_t diamond() const = 0;
  virtual std::int64_t gold() const = 0;
  // Parses the configuration text "RedbagConfig"; called on every configuration pass.
  virtual void init(const std::string& redbagConfig) = 0;
  // The parsed tuning when the wallet is ready.
  virtual std::optional<BaseConfig> Config() const = 0;
  virtual bool IsCritical() const = 0;
  // The applied delta (0 draws a random amount; 999999 resets to 0); nothing changes before init.
  virtual std::int64_t AddBalance(std::int64_t deltaFen) = 0;
  virtual std::int64_t AddDiamond(std::int64_t delta) = 0;
  virtual std::int64_t AddGold(std::int64_t delta) = 0;
  // By currency: true when the result is not below 0 (then applied); the shortfall toast when toast is set.
  virtual bool AddBalance(EShopType type, std::int64_t delta, bool toast) = 0;
};

struct TXResp {
  std::optional<std::string> err;  // none on success
  std::string token;
  int errCode = 0;
};
struct InviteTXResp {
  std::optional<std::string> err;
  double inviteBalance = 0;
};
// A draw's answer: the error text (none on success) and the reply object.
struct LotteryData {
  std::optional<std::string> err;
  nlohmann::ordered_json reply;
};

// The withdrawal requests and the draw; each answers its callback exactly once.
class CashRequests {
 public:
  virtual ~CashRequests() = default;
  // "tx" with "pre" 0 (TxModule.exe).
  virtual void TxModule(const std::string& activityId, const std::string& rewardId, std::int64_t amountFen,
                        const std::string& token, std::function<void(const TXResp&)> onComplete) = 0;
  // "tx" with "pre" 1; the answer carries the token (TxModuleReserve.exe).
  virtual void TxModuleReserve(const std::string& activityId, const std::string& rewardId, std::int64_t amountFen,
                               std::function<void(const TXResp&)> onComplete) = 0;
  // "iv_tx" (InviteTxModule.exe).
  virtual void InviteTxModule(const std::string& activityId, const std::string& rewardId, std::int64_t amountFen,
                              const std::string& token, std::function<void(const InviteTXResp&)> onComplete) = 0;
  // "cj": kind 0 the wheel, 1 the surprise box (Lottery.exe).
  virtual void Lottery(int kind, std::function<void(const LotteryData&)> onComplete) = 0;
};

// The ladder (step) state the facade keeps as StepData.
class StepStateData {
 public:
  virtual ~StepStateData() = default;
  // Merges the "step_status" reply object.
  virtual void updateRemoteData(const nlohmann::ordered_json& reply) = 0;
  virtual int SurpriseCount() const = 0;
};

// The components of the cash panels and reward flights, reached through the panel object that holds them.
class CashPanels {
 public:
  virtual ~CashPanels() = default;
  // A new ladder state, loaded from the stored "stepMap".
  virtual std::unique_ptr<StepStateData> newStepStateData() = 0;
  // "RewardRedBagPanel": RewardRedBagCompt.setAmount and its IsAutoPop.
  virtual void RewardRedBagSetAmount(engine::SceneObject& panel, std::int64_t amountFen, bool hideAddBalance) = 0;
  virtual void RewardRedBagSetAutoPop(engine::SceneObject& panel, bool isAutoPop) = 0;
  // "TxOKPanel": TxOKCompt.setAmount.
  virtual void TxOKSetAmount(engine::SceneObject& panel, std::int64_t amountFen) = 0;
  // "RoulettePanel": RouletteCompt.SetType (1 HUD, 2 level reward, 4 after a video, 5 ladder task).
  virtual void RouletteSetType(engine::SceneObject& panel, int type) = 0;
  // The flights of "MulRedBagAni" and "ReceivePropAni"; each calls its callback once at its end.
  virtual void MulRedBagAni(int iconCount, engine::Vec3 from, engine::Vec3 to, std::function<void()> callback) = 0;
  virtual void MulRedBagAniByShopType(EShopType kind, std::int64_t amount, int iconCount, engine::Vec3 from,
                                      engine::Vec3 to, std::function<void()> callback) = 0;
  virtual void ReceivePropAni(int count, engine::Vec3 to, int propKind, std::function<void()> callback) = 0;
  // The withdrawal-failure dialog of a panel (UIMgr.ShowTXFail forwards here). Without the cash features
  // nothing shows, and both callbacks run at once, in this order.
  virtual void ShowTXFail(const std::string& panelName, std::function<void()> onShow, std::function<void()> onHide) {
    (void)panelName;
    if (onShow) onShow();
    if (onHide) onHide();
  }
};

}  // namespace sdk::ports
