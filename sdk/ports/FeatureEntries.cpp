#include "sdk/ports/FeatureEntries.h"

#include "platform/engine/Reset.h"

namespace sdk::ports {
namespace {

void showNothing(const std::function<void()>& onShow, const std::function<void()>& onHide) {
  if (onShow) onShow();
  if (onHide) onHide();
}

struct InstalledEntries {
  RewardEntries* rewards = nullptr;
  SocialEntries* social = nullptr;
};

InstalledEntries& current() {
  static InstalledEntries entries;
  return entries;
}

const engine::ResetHook resetEntries{"sdk.ports.entries", engine::ResetLayer::Sdk,
                                     [] { current() = InstalledEntries{}; }};

}  // namespace

void RewardEntries::WithTxReserve(const std::string&, const std::string&, std::int64_t,
                                  std::function<void(const TXResp&)>) {}
void RewardEntries::WithTX(const std::string&, const std::string&, std::int64_t, const std::string&,
                           std::function<void(const TXResp&)>) {}
void RewardEntries::InviteTx(const std::string&, const std::string&, std::int64_t, const std::string&,
                             std::function<void(const InviteTXResp&)>) {}
void RewardEntries::DzpStart(std::function<void(const LotteryData&)>) {}
void RewardEntries::SurpriseStart(std::function<void(const LotteryData&)>) {}
void RewardEntries::LevelReward(std::function<void()> onShow, std::function<void()> onHide, int) {
  showNothing(onShow, onHide);
}
void RewardEntries::OpenRewardRedBag(std::function<void()> onShow, std::function<void()> onHide) {
  showNothing(onShow, onHide);
}
void RewardEntries::OpenSignView(bool) {}
void RewardEntries::OpenRouletteView(int, std::function<void()> onShow, std::function<void()> onHide) {
  showNothing(onShow, onHide);
}
void RewardEntries::OpenSurpriseBox(std::function<void()> onShow, std::function<void()> onHide) {
  showNothing(onShow, onHide);
}
void RewardEntries::OpenHourlyKillView() {}
void RewardEntries::OpenGuogKillView() {}
bool RewardEntries::IsOpenTipsAd(const std::string&) {
  return false;
}
std::string RewardEntries::GetTXFailTips(const std::string&, bool) {
  return {};
}
void RewardEntries::GiveOutTX(int, const std::string&, const std::string&, const std::string&, const std::string&,
                              std::function<void(const std::optional<std::string>&)>) {}

void SocialEntries::ApprenticeQueryInvitRewards(std::function<void(const ApprenticeData&)>) {}
void SocialEntries::ApprenticeQueryInvitChildren(const std::string&, std::function<void(const InvitChildrenData&)>) {}
void SocialEntries::ApprenticeSetParentInviteCode(const std::string&,
                                                  std::function<void(const ParentInviteCodeData&, int)>) {}
const ApprenticeData* SocialEntries::apprenticeData() const {
  return nullptr;
}
const InvitChildrenData* SocialEntries::invitChildrenData() const {
  return nullptr;
}
void SocialEntries::OpenApprenticeView() {}
void SocialEntries::OpenShopDiamond(bool) {}
void SocialEntries::OpenShopGold(bool) {}
void SocialEntries::OpenDressShop() {}

void installRewardEntries(RewardEntries* entries) {
  current().rewards = entries;
}
void installSocialEntries(SocialEntries* entries) {
  current().social = entries;
}

RewardEntries& rewardEntries() {
  static RewardEntries none;
  return current().rewards ? *current().rewards : none;
}
SocialEntries& socialEntries() {
  static SocialEntries none;
  return current().social ? *current().social : none;
}

}  // namespace sdk::ports
