#pragma once

#include <memory>

#include "ads/ADBase.h"
#include "ads/IADListener.h"
#include "platform/services/SimGoogleAds.h"

namespace ads {

// The Google Mobile Ads banner of the banner front: a view at the standard size at the bottom of the screen
// for the app configuration's banner unit. It exists only after Show() (which loads it); Close() destroys it,
// and a banner that finishes loading after Close() is destroyed at once. A tap (its full-screen open) is the
// front's click.
class GGBanner final : public ADBase {
 public:
  GGBanner(services::gma::GoogleAdsService& service, IADListener& front);
  ~GGBanner() override;
  GGBanner(const GGBanner&) = delete;
  GGBanner& operator=(const GGBanner&) = delete;

  void Show() override { Load(); }
  void Load() override;
  void Close();

  bool hasView() const { return static_cast<bool>(view_); }
  bool isClosed() const { return _isClosed; }
  // The view, or nullptr when there is none.
  services::gma::BannerView* view() const { return view_.get(); }

 private:
  void createView();
  void dropView();
  void onLoaded();

  services::gma::GoogleAdsService& service_;
  FrontRef front_;
  std::shared_ptr<services::gma::BannerView> view_;
  bool _isClosed = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace ads
