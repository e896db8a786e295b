/*
 * Plays four SDK roles with one object and records reports in the event trace. Level rewards are
 * split in two: the show callback runs inside the request, while the hide callback waits until
 * closePendingReward is called.
 */
#include "tests/board/support/SdkDouble.h"

#include "tests/board/support/EventTrace.h"

namespace boardtest {

void SdkDouble::install() {
  sdk_api::Services services;
  services.sdk = this;
  services.sdkData = this;
  services.sdkManager = this;
  services.storage = this;
  sdk_api::install(services);
}

void SdkDouble::closePendingReward() {
  // The list is emptied before the callbacks run, so a callback that asks for another reward
  // queues it for the next close instead of changing the list being walked.
  std::vector<std::function<void()>> hides = std::move(pendingHides_);
  pendingHides_.clear();
  for (const auto& hide : hides)
    if (hide) hide();
}

void SdkDouble::LevelStart(int level) {
  trace_.add("sdk LevelStart " + std::to_string(level));
}

void SdkDouble::LevelPass(int level) {
  trace_.add("sdk LevelPass " + std::to_string(level));
}

void SdkDouble::LevelFail(int level) {
  trace_.add("sdk LevelFail " + std::to_string(level));
}

void SdkDouble::LevelReward(std::function<void()> onShow, std::function<void()> onHide, int origin) {
  trace_.add("sdk LevelReward " + std::to_string(origin));
  if (onShow) onShow();
  // An empty callback is queued too; closePendingReward skips it.
  pendingHides_.push_back(std::move(onHide));
}

void SdkDouble::Toast(std::string_view text) {
  trace_.add("sdk Toast " + std::string(text));
}

void SdkDouble::SwitchReport() {
  ++switchReports;
  trace_.add("sdk SwitchReport");
}

void SdkDouble::setInt(std::string_view key, int value, bool) {
  trace_.add("sdk setInt " + std::string(key) + " " + std::to_string(value));
}

}  // namespace boardtest
