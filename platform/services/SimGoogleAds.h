#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SimAdCore.h"

// A Google-Mobile-Ads-like service: full-screen ads (rewarded, interstitial, app-open) loaded per unit id,
// banner views, the app's foreground and background notices, the service's start with a state per mediation
// adapter, and its main-thread dispatcher. Every answer and notice reaches its listener on the main thread
// through that dispatcher, never inside the call that caused it.
namespace services::gma {

struct AdError {
  int code = 0;
  std::string message;
};

struct AdValue {
  int precision = 0;
  std::int64_t valueMicros = 0;  // micro-units of the currency
  std::string currencyCode;
};

enum class AppState { Foreground, Background };

class SimGoogleAds;

// One loaded full-screen ad. Set the listeners after the load answer; they are read when a notice arrives.
// After destroy() no notice reaches them and show() does nothing.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  std::function<void()> onOpened;
  std::function<void()> onClosed;
  std::function<void()> onImpression;
  std::function<void(const AdError&)> onFailedToShow;
  std::function<void(const AdValue&)> onPaid;

  AdKind kind() const { return kind_; }
  const std::string& unitId() const { return unitId_; }
  bool canShow() const;
  // Opened, impression, the reward (rewarded ads watched to the end), the paid event (when it comes after the
  // show), closed; or failed to show. A second show fails.
  void show(std::function<void()> onReward = {});
  void destroy() { destroyed_ = true; }
  bool destroyed() const { return destroyed_; }
  // The class name of the mediation adapter that filled the ad; none when the response has no information.
  std::optional<std::string> mediationAdapterClassName() const;
  std::string responseInfo() const;

  // Made by the service only.
  FullScreenAd(SimGoogleAds& service, AdKind kind, std::string unitId, AdUnitScript script);

 private:
  friend class SimGoogleAds;
  SimGoogleAds& service_;
  std::weak_ptr<int> serviceLife_;
  AdKind kind_;
  std::string unitId_;
  AdUnitScript script_;
  bool destroyed_ = false;
  bool shown_ = false;
};

// A banner view at the standard size at the bottom of the screen.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  std::function<void()> onLoaded;
  std::function<void(const AdError&)> onLoadFailed;
  std::function<void()> onOpened;  // full-screen content opened: the player tapped the banner
  std::function<void()> onClosed;
  std::function<void(const AdValue&)> onPaid;

  const std::string& unitId() const { return unitId_; }
  void load();
  void destroy() { destroyed_ = true; }
  bool destroyed() const { return destroyed_; }
  // A tap on a loaded banner: opened, then closed.
  void tap();

  BannerView(SimGoogleAds& service, std::string unitId);

 private:
  SimGoogleAds& service_;
  std::weak_ptr<int> serviceLife_;
  std::string unitId_;
  bool destroyed_ = false;
  bool loaded_ = false;
};

class GoogleAdsService {
 public:
  using InitDone = std::function<void(const std::vector<AdapterState>&)>;
  using LoadDone = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;
  using AppStateListener = std::function<void(AppState)>;

  virtual ~GoogleAdsService() = default;
  virtual void initialize(InitDone done) = 0;
  // A fresh request for one ad of the kind (app-open ads in portrait); answered with an ad or an error.
  virtual void load(AdKind kind, const std::string& unitId, LoadDone done) = 0;
  virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId) = 0;
  virtual int subscribeAppState(AppStateListener listener) = 0;
  virtual void unsubscribeAppState(int subscription) = 0;
  // Runs `work` on the main thread at the next drain.
  virtual void runOnMainThread(std::function<void()> work) = 0;
};

class SimGoogleAds : public GoogleAdsService {
 public:
  explicit SimGoogleAds(AdScenario scenario = {});
  ~SimGoogleAds() override;
  SimGoogleAds(const SimGoogleAds&) = delete;
  SimGoogleAds& operator=(const SimGoogleAds&) = delete;

  void initialize(InitDone done) override;
  void load(AdKind kind, const std::string& unitId, LoadDone done) override;
  std::shared_ptr<BannerView> createBanner(const std::string& unitId) override;
  int subscribeAppState(AppStateListener listener) override;
  void unsubscribeAppState(int subscription) override;
  void runOnMainThread(std::function<void()> work) override;

  SimAdCore& core() { return core_; }
  // Tells the subscribers (at the next drain) that the app went to the foreground or background.
  void setAppState(AppState state);
  int loadRequests(const std::string& unitId) const;
  int initializeCalls() const { return initializeCalls_; }

 private:
  friend class FullScreenAd;
  friend class BannerView;

  SimAdCore core_;
  std::map<std::string, int> loadRequests_;
  std::map<int, AppStateListener> appStateListeners_;
  int nextSubscription_ = 1;
  int initializeCalls_ = 0;
};

}  // namespace services::gma
