#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/fronts/FrontListener.h"
#include "ads/google/GGNative.h"
#include "sdk/events/EventParam.h"
#include "sdk/ports/AdPorts.h"

namespace ads {

// The native front: a normal and a short slot, each with a Google native adapter made anew by show() or
// showShort() (not on the first run on the device, nor with "IsOpenNativeAds" off). The adapters show
// nothing. HideAll, called by the panels, closes and forgets both. It listens to "ON_RESUME".
class NativeAd final : public sdk::ports::NativeAd, public FrontListener {
 public:
  NativeAd();
  ~NativeAd() override;
  NativeAd(const NativeAd&) = delete;
  NativeAd& operator=(const NativeAd&) = delete;

  void show() override;
  void showShort() override;
  void HideAll() override;
  // Closes and forgets the short adapter (type 1) or the normal one (any other type).
  void HideByType(int type);
  void OnUpdate() override {}
  void OnResume(const EventParam* param);
  // The unit of a slot (0 normal, 1 short): the remote-test id in a remote-test build, else the slot's entry
  // of "AndNativeAdID" or the app configuration's id of the slot.
  std::string getID(int type);

  GGNative* normalAdapter() const { return nativeAd.get(); }
  GGNative* shortAdapter() const { return shortNativeAd.get(); }

 private:
  void showSlot(std::unique_ptr<GGNative>& slot, int type);

  std::unique_ptr<GGNative> nativeAd;
  std::unique_ptr<GGNative> shortNativeAd;
  std::vector<std::string> _adIds;
};

}  // namespace ads
