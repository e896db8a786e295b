#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "platform/services/SimAdCore.h"

// A MAX-like mediation service: an SDK key, a start with an initialised notice, and rewarded and interstitial
// ads loaded, checked and shown per unit id. Notices reach the listeners registered at the time of delivery,
// on the thread the dispatch gives (the main thread at the next drain by default), never inside the call that
// caused them.
namespace services::max {

struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  double revenue = 0;  // of this impression, in currency units
};

struct ErrorInfo {
  int code = 0;
  std::string message;
};

struct RewardedListener {
  std::function<void(const std::string& unitId, const AdInfo&)> loaded;
  std::function<void(const std::string& unitId, const ErrorInfo&)> loadFailed;
  std::function<void(const std::string& unitId, const ErrorInfo&, const AdInfo&)> displayFailed;
  std::function<void(const std::string& unitId, const AdInfo&)> displayed;
  std::function<void(const std::string& unitId, const AdInfo&)> clicked;
  std::function<void(const std::string& unitId, const AdInfo&)> hidden;
  std::function<void(const std::string& unitId, const std::string& label, int amount, const AdInfo&)> rewardReceived;
  std::function<void(const std::string& unitId, const AdInfo&)> revenuePaid;
};

struct InterstitialListener {
  std::function<void(const std::string& unitId, const AdInfo&)> loaded;
  std::function<void(const std::string& unitId, const ErrorInfo&)> loadFailed;
  std::function<void(const std::string& unitId, const AdInfo&)> displayed;
  std::function<void(const std::string& unitId, const ErrorInfo&, const AdInfo&)> displayFailed;
  std::function<void(const std::string& unitId, const AdInfo&)> clicked;
  std::function<void(const std::string& unitId, const AdInfo&)> hidden;
};

class MaxService {
 public:
  virtual ~MaxService() = default;
  virtual void setSdkKey(const std::string& key) = 0;
  virtual void initialize() = 0;
  virtual bool isInitialized() const = 0;
  virtual int addInitializedListener(std::function<void()> listener) = 0;
  virtual void removeInitializedListener(int id) = 0;

  virtual int addRewardedListener(RewardedListener listener) = 0;
  virtual void removeRewardedListener(int id) = 0;
  virtual void loadRewarded(const std::string& unitId) = 0;
  virtual bool isRewardedReady(const std::string& unitId) const = 0;
  virtual void showRewarded(const std::string& unitId) = 0;

  virtual int addInterstitialListener(InterstitialListener listener) = 0;
  virtual void removeInterstitialListener(int id) = 0;
  virtual void loadInterstitial(const std::string& unitId) = 0;
  virtual bool isInterstitialReady(const std::string& unitId) const = 0;
  virtual void showInterstitial(const std::string& unitId) = 0;
};

// Loads before initialize() are refused with a log line, as the real service ignores them. One ad is held per
// unit id: a load while one is ready or loading asks nothing. Listeners may be added and removed from any
// thread, also from inside a notice.
class SimMax : public MaxService {
 public:
  explicit SimMax(AdScenario scenario = {});
  ~SimMax() override;
  SimMax(const SimMax&) = delete;
  SimMax& operator=(const SimMax&) = delete;

  void setSdkKey(const std::string& key) override { sdkKey_ = key; }
  void initialize() override;
  bool isInitialized() const override { return initialized_; }
  int addInitializedListener(std::function<void()> listener) override;
  void removeInitializedListener(int id) override;

  int addRewardedListener(RewardedListener listener) override;
  void removeRewardedListener(int id) override;
  void loadRewarded(const std::string& unitId) override;
  bool isRewardedReady(const std::string& unitId) const override;
  void showRewarded(const std::string& unitId) override;

  int addInterstitialListener(InterstitialListener listener) override;
  void removeInterstitialListener(int id) override;
  void loadInterstitial(const std::string& unitId) override;
  bool isInterstitialReady(const std::string& unitId) const override;
  void showInterstitial(const std::string& unitId) override;

  SimAdCore& core() { return core_; }
  const std::string& sdkKey() const { return sdkKey_; }
  int loadRequests(const std::string& unitId) const;

 private:
  struct Unit {
    bool loading = false;
    bool ready = false;
    AdUnitScript script;
  };
  // One notice to every listener of a kind registered when it arrives.
  template <typename Listener, typename Call>
  void notifyAll(std::map<int, Listener>& listeners, Call call);
  void load(AdKind kind, const std::string& unitId);
  void show(AdKind kind, const std::string& unitId);
  AdInfo infoOf(const std::string& unitId, const AdUnitScript& script) const;

  SimAdCore core_;
  // The listener tables are read where notices run, which may be a thread of the network's own.
  mutable std::mutex listenersMutex_;
  std::string sdkKey_;
  bool initialized_ = false;
  bool initializing_ = false;
  int nextId_ = 1;
  std::map<int, std::function<void()>> initializedListeners_;
  std::map<int, RewardedListener> rewardedListeners_;
  std::map<int, InterstitialListener> interstitialListeners_;
  std::map<std::string, Unit> rewarded_;
  std::map<std::string, Unit> interstitial_;
  std::map<std::string, int> loadRequests_;
};

}  // namespace services::max
