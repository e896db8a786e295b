#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sdk/ports/CashPorts.h"
#include "sdk/ports/SocialPorts.h"

// The facade entries whose flows belong to the cash-reward and invitation features, built above the SDK.
// QuorbisSDK declares each under its name and forwards here; the features derive from these classes and
// override what they build. Every body below is what runs while a feature is not built: nothing at all (no
// report, no panel, no callback), except that an entry taking an on-show and an on-hide calls both, in that
// order, as a feature that shows nothing does. An entry behind a configuration switch is called only with
// the switch on: the facade checks it first and does nothing while it is off. Main thread only.
namespace sdk::ports {

// Withdrawals, draws, the post-level reward and the cash panels' openers.
class RewardEntries {
 public:
  virtual ~RewardEntries() = default;

  // Amounts in fen; the facade converts the yuan texts of its text variants. One pending callback per
  // kind: a later request replaces it.
  virtual void WithTxReserve(const std::string& activityId, const std::string& rewardId, std::int64_t amountFen,
                             std::function<void(const TXResp&)> callback);
  virtual void WithTX(const std::string& activityId, const std::string& rewardId, std::int64_t amountFen,
                      const std::string& token, std::function<void(const TXResp&)> callback);
  virtual void InviteTx(const std::string& activityId, const std::string& rewardId, std::int64_t amountFen,
                        const std::string& token, std::function<void(const InviteTXResp&)> callback);
  // The wheel's draw (kind 0) and the surprise box's (kind 1); they share one pending callback.
  virtual void DzpStart(std::function<void(const LotteryData&)> callback);
  virtual void SurpriseStart(std::function<void(const LotteryData&)> callback);

  // origin 0: a level was won; 1: the floating envelope was tapped.
  virtual void LevelReward(std::function<void()> onShow, std::function<void()> onHide, int origin);
  virtual void OpenRewardRedBag(std::function<void()> onShow, std::function<void()> onHide);
  virtual void OpenSignView(bool isFirst);                                                                // IsOpenQD
  virtual void OpenRouletteView(int origin, std::function<void()> onShow, std::function<void()> onHide);  // IsOpenDZP
  virtual void OpenSurpriseBox(std::function<void()> onShow, std::function<void()> onHide);
  virtual void OpenHourlyKillView();  // IsOpenMS
  virtual void OpenGuogKillView();    // IsOpenGG

  // Whether the withdrawal-failure prompt of the panel may offer its tips ad (not built: false).
  virtual bool IsOpenTipsAd(const std::string& panelName);
  // The tip after a failed withdrawal of the panel; count: today's failures of that panel grow by one (not
  // built: the empty text).
  virtual std::string GetTXFailTips(const std::string& panelName, bool count);
  // Hands a draw's cash prize (kind 0 wheel, 1 surprise box; amount a yuan text) to the withdrawal; the
  // callback gets none on success, else a failure text or "4". Its busy flag is cleared on every road.
  virtual void GiveOutTX(int kind, const std::string& token, const std::string& activityId, const std::string& awardId,
                         const std::string& amountYuan,
                         std::function<void(const std::optional<std::string>&)> callback);
};

// The invitation queries and the invitation and shop openers.
class SocialEntries {
 public:
  virtual ~SocialEntries() = default;

  // Each stores its answer (read back through the two accessors) before calling the callback, which may be
  // empty.
  virtual void ApprenticeQueryInvitRewards(std::function<void(const ApprenticeData&)> callback);
  virtual void ApprenticeQueryInvitChildren(const std::string& queryId,
                                            std::function<void(const InvitChildrenData&)> callback);
  virtual void ApprenticeSetParentInviteCode(const std::string& code,
                                             std::function<void(const ParentInviteCodeData&, int)> callback);
  // The last answers of the run; none before the first.
  virtual const ApprenticeData* apprenticeData() const;
  virtual const InvitChildrenData* invitChildrenData() const;

  virtual void OpenApprenticeView();         // IsOpenST
  virtual void OpenShopDiamond(bool slide);  // IsOpenShop
  virtual void OpenShopGold(bool slide);     // IsOpenShop
  virtual void OpenDressShop();              // IsOpenDressShop
};

// Replaces the installed entries (nullptr: the bodies above). Not owned. engine::reset() installs none.
void installRewardEntries(RewardEntries* entries);
void installSocialEntries(SocialEntries* entries);
RewardEntries& rewardEntries();
SocialEntries& socialEntries();

}  // namespace sdk::ports
