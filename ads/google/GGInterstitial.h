#pragma once

#include <memory>
#include <optional>

#include "ads/ADBase.h"
#include "ads/IADListener.h"
#include "platform/services/SimGoogleAds.h"

namespace ads {

// The Google Mobile Ads interstitial of the interstitial front, for the app configuration's interstitial unit.
// It reloads after every close and every show failure; a load failure leaves it without an ad for the rest of
// the run. Notices arrive on the main thread through the network's dispatcher.
class GGInterstitial final : public ADBase {
 public:
  GGInterstitial(services::gma::GoogleAdsService& service, IADListener& front);
  ~GGInterstitial() override;
  GGInterstitial(const GGInterstitial&) = delete;
  GGInterstitial& operator=(const GGInterstitial&) = delete;

  void Load() override;
  // Shows the held ad when the network says it can be shown; otherwise nothing.
  void Show() override;
  void Close();

  bool holdsAd() const { return static_cast<bool>(ad); }
  bool isClosed() const { return _isClosed; }

 private:
  void onLoadAnswer(const std::shared_ptr<services::gma::FullScreenAd>& loaded,
                    const std::optional<services::gma::AdError>& error);
  void onError(int code, const std::string& message);

  services::gma::GoogleAdsService& service_;
  FrontRef front_;
  std::shared_ptr<services::gma::FullScreenAd> ad;
  bool _isClosed = false;
  int loadNumber_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace ads
