#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ADBase.h"
#include "ads/IADListener.h"
#include "ads/RewardAdapterFactory.h"
#include "ads/rules/PoolConfig.h"
#include "sdk/events/EventParam.h"
#include "sdk/ports/AdPorts.h"

// The rewarded-video pool: keeps Google rewarded adapters loading in the background (or drives the one
// AppLovin MAX adapter), decides whether a request may play (video switch, daily show and click limits, the
// 4-second busy window), shows the loaded adapter of the highest eCPM, counts and reports each step of a
// video's life and, `rewardDelayTime` seconds after the close, answers the requester's callback.
//
// One pending callback at a time: a request replaces it. The callback is answered exactly once: true when the
// network reported the reward (or every close pays, "VideoRewardCfg" 2nd value 1), false for a refusal, an
// early close, a show failure of the playing video, or a waited-for load that failed with no other load left.
//
// Times: the busy window measures sdk::clock::monotonicSeconds(); the resume reload compares
// sdk::clock::unixSeconds() with "LAST_TIME_LEAVE"; payments, retries and the delayed creation are vp_Timer
// delays in scaled game time. Main thread only; adapters call the IADListener side on the main thread.
namespace ads {

class RewardVideo final : public sdk::ports::RewardVideo, public IADListener {
 public:
  using Pool = std::vector<std::shared_ptr<ADBase>>;

  // Reads "VideoCfg" (not with AppLovin MAX) and "VideoRewardCfg", starts the first load and listens to
  // "ON_RESUME".
  RewardVideo(sdk::ports::ADType type, std::shared_ptr<RewardAdapterFactory> factory);
  ~RewardVideo() override;
  RewardVideo(const RewardVideo&) = delete;
  RewardVideo& operator=(const RewardVideo&) = delete;

  // The unit to load: "MaxRewardADId" with MAX, else "AndVideoAdID" or the app configuration's first rewarded
  // id; empty while videos are off or the daily show limit is reached.
  std::string GetID() const;
  void show(const std::optional<std::string>& resId, std::function<void(bool)> cb);
  // A video is ready; prunes dead adapters on the way.
  bool IsReady() const override;
  // Resets the retry series and calls cb once at the next load completion.
  void Load(const std::optional<std::string>& resId, std::function<void()> cb) override;

  void OnAdLoaded(ADBase* target) override;
  void OnCached(ADBase* target) override;
  void OnAdShown() override;
  void OnAdExposured() override;
  void OnRewarded(const std::map<std::string, std::string>* rewardData) override;
  void OnAdClicked() override;
  void OnVideoCompleted() override;
  void OnAdClosed(ADBase* target) override;
  void OnError(ADBase* target, int errCode, const std::string& errMsg) override;

  // The choice over a list (the pool or another), sending "GM_ECPM_UPDATE" with the eCPM text.
  ADBase* _getTopEcpmVideo(Pool& list) const;

  // State, for the developer panel and tests.
  const Pool& pool() const { return _map; }
  const Pool& showingList() const { return _showingList; }
  bool isShowing() const { return _isShowing; }
  bool isAutoShow() const { return _isAutoShow; }
  bool hasPendingCallback() const { return static_cast<bool>(onComplete); }
  int tryLoadCounter() const { return _tryLoadCounter; }
  const VideoCfg& videoCfg() const { return videoCfg_; }
  const VideoRewardCfg& rewardCfg() const { return rewardCfg_; }

 private:
  bool isApplovin() const { return type_ == sdk::ports::ADType::Applovin; }
  void _loadAd(const std::optional<std::string>& resId, bool exec);
  void _execLoad(const std::string& resId);
  int _cleanInvalidAds(const std::string& resId) const;
  void _onLoadAdCompleted(ADBase* target);
  void OnExecReward(bool rst);
  void _onResume(const EventParam* param);
  void payAfterClose();
  // Answers the pending request false at once (toast G_TIPS_31).
  void answerPendingFalse();
  bool anotherLoadRunning(const ADBase* except) const;
  void removeAdapter(ADBase* target);
  // Runs `action` after `seconds` of game time unless this pool is gone by then.
  void later(float seconds, std::function<void(RewardVideo&)> action);

  sdk::ports::ADType type_;
  std::shared_ptr<RewardAdapterFactory> factory_;
  std::shared_ptr<ADBase> max_;
  mutable Pool _map;
  Pool _showingList;
  bool _isAutoShow = false;
  bool _isShowing = false;
  bool _isCanReward = false;
  std::function<void(bool)> onComplete;
  double _preVideoPlayTimeStamp = 0;  // monotonic seconds of the last start; 0 never
  bool started_ = false;
  VideoCfg videoCfg_;
  VideoRewardCfg rewardCfg_;
  std::function<void()> _loadCallBack;
  int _tryLoadCounter = 0;
  std::shared_ptr<RewardVideo*> life_;
};

}  // namespace ads
