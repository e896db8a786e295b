/*
 * Passes both calls to the object behind sdk::ports::rewardEntries(), fetched anew each time;
 * nothing is checked or stored here, and the callback is moved along with the call.
 */
#include "sdk/CommFun.h"
#include "sdk/ports/FeatureEntries.h"

std::string CommFun::GetTXFailTips(const std::string& panelName, bool count) {
  return sdk::ports::rewardEntries().GetTXFailTips(panelName, count);
}

void CommFun::GiveOutTX(int kind, const std::string& token, const std::string& activityId, const std::string& awardId,
                        const std::string& amountYuan,
                        std::function<void(const std::optional<std::string>&)> callback) {
  sdk::ports::rewardEntries().GiveOutTX(kind, token, activityId, awardId, amountYuan, std::move(callback));
}
