#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/ADBase.h"
#include "ads/IADListener.h"
#include "platform/services/SimGoogleAds.h"

namespace ads {

// The Google Mobile Ads app-open ad of the app-open front, for the app configuration's app-open unit. It
// loads on Load(), reloads after each dismissal or show failure, and follows the app's foreground and
// background: back in the foreground with an ad that is available (held, showable, younger than 4 hours on
// the monotonic clock) it runs Show(), which presents nothing. Its own Ecpm/EcpmLv become 1 on a load; the
// base eCPM fields stay unknown.
class GGSplash final : public ADBase {
 public:
  GGSplash(services::gma::GoogleAdsService& service, IADListener& front);
  ~GGSplash() override;
  GGSplash(const GGSplash&) = delete;
  GGSplash& operator=(const GGSplash&) = delete;

  void Load() override;
  void Show() override;
  bool GetIsLoaded() const override { return true; }
  bool GetIsAdValid() const override { return true; }
  bool GetIsLoadTimeOut() const override { return false; }

  bool isAdAvailable() const;
  // Shared by every app-open adapter of the run.
  static bool isLoaded();
  // How many times Show() ran (it presents nothing, so this is what can be seen of it).
  int showCalls() const { return showCalls_; }

  std::int32_t Ecpm = -1;
  std::string EcpmLv = "-1";

 private:
  void onLoadAnswer(const std::shared_ptr<services::gma::FullScreenAd>& loaded,
                    const std::optional<services::gma::AdError>& error);
  void onAppState(services::gma::AppState state);

  services::gma::GoogleAdsService& service_;
  FrontRef front_;
  std::shared_ptr<services::gma::FullScreenAd> ad;
  std::optional<double> _expireTime;  // monotonic seconds
  int subscription_ = 0;
  int loadNumber_ = 0;
  int showCalls_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace ads
