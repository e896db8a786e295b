// The facade's entries of the reward features: switches checked here, the flows of the cash-reward and
// invitation features behind sdk/ports/FeatureEntries.h, the SDK's own in sdk/facade/FacadeEntries.h.
#include <charconv>
#include <cmath>

#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/facade/FacadeEntries.h"
#include "sdk/identity/VerifiedPanel.h"
#include "sdk/ports/FeatureEntries.h"

namespace {

using sdk::ports::rewardEntries;
using sdk::ports::socialEntries;

// Takes a ConfigData switch as a pointer to member, so one null test serves all the gated entries
// below. A missing configuration counts as switched off: until there is one, a gated entry does
// nothing.
bool switchedOn(bool (ConfigData::*isOn)() const) {
  const ConfigData* config = QuorbisSDK::Config();
  return config && (config->*isOn)();
}

// Fen of a decimal yuan text (blanks around allowed), rounded to the nearest fen; none for anything that is
// not a non-negative amount below ten billion yuan.
std::optional<std::int64_t> fenOfYuanText(const std::string& text) {
  // Just blanks and tabs are trimmed, since std::from_chars skips no leading white space itself.
  // An empty or all-blank text ends here. A line break is not trimmed, so a text that ends in one
  // is refused by the stop test below.
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const std::size_t last = text.find_last_not_of(" \t");
  double yuan = 0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // std::from_chars ignores the locale, so the decimal sign is a point on any machine. The fixed
  // format takes no exponent: "1e3" is read as 1 with stop at the "e", which then fails the test
  // against end.
  const auto [stop, error] = std::from_chars(begin, end, yuan, std::chars_format::fixed);
  // stop must reach end, or "12.5x" would pass as 12.5. The isfinite test is needed because
  // from_chars accepts "inf" and "nan" as numbers, and nan would slip through both comparisons.
  // The upper bound keeps the result below 10^12 fen, far inside std::int64_t.
  if (error != std::errc() || stop != end || !std::isfinite(yuan) || yuan < 0 || yuan >= 1e10) return std::nullopt;
  // Example: " 12.34 " is trimmed to "12.34", parsed as 12.34 yuan, and comes out as 1234 fen.
  return CommFun::ConvertToFen(yuan);
}

// Answers the caller at once, inside its own call, with the text "invalid amount" and -1, so a
// refused withdrawal still gets its reply. An empty callback is allowed; the log line is written
// either way.
void refuseAmount(const std::string& amountYuan, const std::function<void(const sdk::ports::TXResp&)>& callback) {
  CommFun::LogErr("withdrawal refused: \"" + amountYuan + "\" is no amount of money");
  if (callback) callback(sdk::ports::TXResp{"invalid amount", {}, -1});
}

}  // namespace

// Both overloads end here. This one hands the fen on as given; the range test belongs to the
// parsing of the text overload.
void QuorbisSDK::WithTxReserve(const std::string& activityId, const std::string& rewardId, std::int64_t amountFen,
                               std::function<void(const sdk::ports::TXResp&)> callback) {
  rewardEntries().WithTxReserve(activityId, rewardId, amountFen, std::move(callback));
}

void QuorbisSDK::WithTxReserve(const std::string& activityId, const std::string& rewardId,
                               const std::string& amountYuan, std::function<void(const sdk::ports::TXResp&)> callback) {
  const std::optional<std::int64_t> fen = fenOfYuanText(amountYuan);
  // Zero is a valid amount and passes: the test asks whether the optional holds a value, not
  // whether that value is nonzero. The callback is moved further down, so it is still whole for
  // the refusal.
  if (!fen) {
    refuseAmount(amountYuan, callback);
    return;
  }
  // *fen is a std::int64_t, which selects the fen overload; passing the text again would make this
  // function call itself without end.
  WithTxReserve(activityId, rewardId, *fen, std::move(callback));
}

void QuorbisSDK::WithTX(const std::string& activityId, const std::string& rewardId, std::int64_t amountFen,
                        const std::string& token, std::function<void(const sdk::ports::TXResp&)> callback) {
  rewardEntries().WithTX(activityId, rewardId, amountFen, token, std::move(callback));
}

// Same path as the text overload of WithTxReserve: parse, refuse with -1, or go on in fen. The
// token plays no part in the check and is passed along unchanged.
void QuorbisSDK::WithTX(const std::string& activityId, const std::string& rewardId, const std::string& amountYuan,
                        const std::string& token, std::function<void(const sdk::ports::TXResp&)> callback) {
  const std::optional<std::int64_t> fen = fenOfYuanText(amountYuan);
  if (!fen) {
    refuseAmount(amountYuan, callback);
    return;
  }
  WithTX(activityId, rewardId, *fen, token, std::move(callback));
}

void QuorbisSDK::InviteTx(const std::string& activityId, const std::string& rewardId, std::int64_t amountFen,
                          const std::string& token, std::function<void(const sdk::ports::InviteTXResp&)> callback) {
  rewardEntries().InviteTx(activityId, rewardId, amountFen, token, std::move(callback));
}

void QuorbisSDK::DzpStart(std::function<void(const sdk::ports::LotteryData&)> callback) {
  rewardEntries().DzpStart(std::move(callback));
}

void QuorbisSDK::SurpriseStart(std::function<void(const sdk::ports::LotteryData&)> callback) {
  rewardEntries().SurpriseStart(std::move(callback));
}

void QuorbisSDK::ApprenticeQueryInvitRewards(std::function<void(const sdk::ports::ApprenticeData&)> callback) {
  socialEntries().ApprenticeQueryInvitRewards(std::move(callback));
}

void QuorbisSDK::ApprenticeQueryInvitChildren(const std::string& queryId,
                                              std::function<void(const sdk::ports::InvitChildrenData&)> callback) {
  socialEntries().ApprenticeQueryInvitChildren(queryId, std::move(callback));
}

void QuorbisSDK::ApprenticeSetParentInviteCode(
    const std::string& code, std::function<void(const sdk::ports::ParentInviteCodeData&, int)> callback) {
  socialEntries().ApprenticeSetParentInviteCode(code, std::move(callback));
}

// Can be null, so test the pointer before reading it, as the apprenticeBalance hook in
// sdk/SdkWiring.cpp does.
const sdk::ports::ApprenticeData* QuorbisSDK::ApprenticeData() {
  return socialEntries().apprenticeData();
}

const sdk::ports::InvitChildrenData* QuorbisSDK::InvitChildrenData() {
  return socialEntries().invitChildrenData();
}

// The facade function gets its Verified object as an argument, taken from verified() at the moment
// of the call. The callback receives an optional, so it must handle the case without data.
void QuorbisSDK::VerifiedStart(const std::string& cardNo, const std::string& realName,
                               std::function<void(std::optional<VerifiedData>)> callback) {
  sdk::facade::VerifiedStart(verified(), cardNo, realName, std::move(callback));
}

::Verified& QuorbisSDK::verified() {
  return sdk::identity::theVerified();
}

void QuorbisSDK::LevelReward(std::function<void()> onShow, std::function<void()> onHide, int origin) {
  rewardEntries().LevelReward(std::move(onShow), std::move(onHide), origin);
}

void QuorbisSDK::OpenRewardRedBag(std::function<void()> onShow, std::function<void()> onHide) {
  rewardEntries().OpenRewardRedBag(std::move(onShow), std::move(onHide));
}

// The entries from here on that use switchedOn read the configuration afresh at each call, so a
// changed switch takes effect at the next opening.
void QuorbisSDK::OpenSignView(bool isFirst) {
  if (switchedOn(&ConfigData::IsOpenQD)) rewardEntries().OpenSignView(isFirst);
}

// With the switch off, neither onShow nor onHide is called. A caller must not wait for onHide to
// resume the game, for example, without knowing that the view was opened.
void QuorbisSDK::OpenRouletteView(int origin, std::function<void()> onShow, std::function<void()> onHide) {
  if (switchedOn(&ConfigData::IsOpenDZP))
    rewardEntries().OpenRouletteView(origin, std::move(onShow), std::move(onHide));
}

// Unlike the roulette, this entry tests no switch here, so it is forwarded even without a
// configuration. LevelReward and OpenRewardRedBag behave the same way.
void QuorbisSDK::OpenSurpriseBox(std::function<void()> onShow, std::function<void()> onHide) {
  rewardEntries().OpenSurpriseBox(std::move(onShow), std::move(onHide));
}

void QuorbisSDK::OpenHourlyKillView() {
  if (switchedOn(&ConfigData::IsOpenMS)) rewardEntries().OpenHourlyKillView();
}

void QuorbisSDK::OpenGuogKillView() {
  if (switchedOn(&ConfigData::IsOpenGG)) rewardEntries().OpenGuogKillView();
}

// The diamond and gold shops share the one switch IsOpenShop, so they go on and off together; the
// dress shop has its own.
void QuorbisSDK::OpenShopDiamond(bool slide) {
  if (switchedOn(&ConfigData::IsOpenShop)) socialEntries().OpenShopDiamond(slide);
}

void QuorbisSDK::OpenShopGold(bool slide) {
  if (switchedOn(&ConfigData::IsOpenShop)) socialEntries().OpenShopGold(slide);
}

void QuorbisSDK::OpenDressShop() {
  if (switchedOn(&ConfigData::IsOpenDressShop)) socialEntries().OpenDressShop();
}

void QuorbisSDK::OpenApprenticeView() {
  if (switchedOn(&ConfigData::IsOpenST)) socialEntries().OpenApprenticeView();
}

void QuorbisSDK::OpenAgeTipView() {
  sdk::facade::OpenAgeTipView();
}

void QuorbisSDK::ShowReceivePropAni(int propType, int count, engine::Vec3 target, std::function<void()> callback) {
  sdk::facade::ShowReceivePropAni(propType, count, target, std::move(callback));
}

void QuorbisSDK::ShowMulRedBagAniByShopType(sdk::ports::EShopType type, float amount, engine::Vec3 origin,
                                            engine::Vec3 target, std::function<void()> callback) {
  sdk::facade::ShowMulRedBagAniByShopType(type, amount, origin, target, std::move(callback));
}

void QuorbisSDK::ShowInterstitial() {
  sdk::facade::ShowInterstitial();
}

bool QuorbisSDK::IsOpenTipsAd(const std::string& panelName) {
  return rewardEntries().IsOpenTipsAd(panelName);
}

bool QuorbisSDK::IsHaveNewVersion() {
  return sdk::facade::IsHaveNewVersion(GameVersion());
}

void QuorbisSDK::JumpToUpdateView() {
  sdk::facade::JumpToUpdateView();
}

std::int64_t QuorbisSDK::GetRegisterDays() {
  return sdk::facade::GetRegisterDays();
}
