/*
 * Keeps rewarded ads loaded, plays the best one and answers the caller's callback with whether a
 * reward is due. In the Google mode adapters wait in _map, move to _showingList while playing and
 * are removed on close or error; the MAX mode uses the single max_. A request that finds nothing
 * to play leaves its callback in onComplete and sets _isAutoShow, so that a completed load calls
 * show() again. A reward notice merely sets _isCanReward; payment is a delayed step after the
 * close. Delayed steps go through later(), which drops them once the pool is gone.
 */
#include "ads/RewardVideo.h"

#include <algorithm>

#include "ads/AdConfig.h"
#include "ads/AdHooks.h"
#include "ads/AdTexts.h"
#include "platform/engine/Callback.h"
#include "platform/engine/Reset.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/RuntimeData.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/events/EventMgr.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/SdkClock.h"
#include "sdk/time/vp_Timer.h"

namespace ads {
namespace {

using sdk::ports::AD_TYPE;

constexpr const char* kResumeKey = "ads.RewardVideo._onResume";

bool isShowFailureCode(int code) {
  return code == 4015 || code == 4016 || code == 5003 || code == 5012;
}

void countTotalAndDay(const char* totalKey, const char* dayKey, int delta = 1) {
  Storage::addInt(totalKey, delta);
  RingStorage::day().addInt(dayKey, delta);
}

void autoPopSignView() {
  if (Storage::getInt(LOCALKEY::CONTINUOUS_SIGN_COUNT, 0) == 0) RuntimeData::IsAutoPopSignView = true;
}

}  // namespace

RewardVideo::RewardVideo(sdk::ports::ADType type, std::shared_ptr<RewardAdapterFactory> factory)
    : type_(type),
      factory_(factory ? std::move(factory) : std::make_shared<NoRewardAdapters>()),
      life_(std::make_shared<RewardVideo*>(this)) {
  const ConfigData& config = adConfig();
  std::string why;
  if (!isApplovin() && config._isContainsKey("VideoCfg")) {
    videoCfg_ = readVideoCfg(config.getText("VideoCfg"), &why);
    if (!why.empty()) CommFun::LogErr(why);
  }
  if (config._isContainsKey("VideoRewardCfg")) {
    why.clear();
    rewardCfg_ = readVideoRewardCfg(config.getText("VideoRewardCfg"), &why);
    if (!why.empty()) CommFun::LogErr(why);
  }
  // max_ has to exist before the first _loadAd(): in the MAX mode _execLoad() loads through it and
  // makes no adapter itself.
  if (isApplovin()) max_ = factory_->createMax(*this);
  _tryLoadCounter = 0;
  _loadAd(GetID(), false);
  EventMgr::ins().register_(EVENT_KEY::ON_RESUME,
                            EventHandler::keyed(kResumeKey, [this](const EventParam* p) { _onResume(p); }), this);
}

RewardVideo::~RewardVideo() {
  // Expires the weak pointers first, so a timer that fires from here on finds no pool. The empty
  // handler below carries the key and owner used for the registration in the constructor.
  life_.reset();
  EventMgr::ins().unRegister(EVENT_KEY::ON_RESUME, EventHandler::keyed(kResumeKey, {}), this);
}

void RewardVideo::later(float seconds, std::function<void(RewardVideo&)> action) {
  std::weak_ptr<RewardVideo*> alive = life_;
  vp_Timer::In(seconds, [alive, action = std::move(action)] {
    if (const auto self = alive.lock()) action(**self);
  });
}

std::string RewardVideo::GetID() const {
  const ConfigData& config = adConfig();
  std::string id;
  if (isApplovin()) {
    id = config.MaxRewardADId();
  } else {
    id = config.AndVideoId();
    if (id.empty()) {
      const std::vector<std::string> ids = VoAppConfig::current().AndRewardAdIds();
      if (!ids.empty()) id = ids.front();
    }
  }
  const bool open = config.IsOpenVideoAds();
  const bool limited = CommFun::IsVideoLimit();
  CommFun::Log("RewardVideo,GetID:" + id + ",IsOpenVideoAds:" + (open ? "True" : "False") +
               ",shows:" + std::to_string(RingStorage::day().getInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT, 0)) +
               ",limit:" + std::to_string(config.DailyVideoLimit()));
  // An empty id stops _loadAd(), so a closed switch or a reached limit blocks loading as well as
  // showing.
  if (!open || limited) return {};
  return id;
}

void RewardVideo::_loadAd(const std::optional<std::string>& resId, bool exec) {
  _isAutoShow = exec;
  if (exec) toast(adText("G_TIPS_13", "3"));
  CommFun::Log(std::string("RewardVideo,_loadAd,exec:") + (exec ? "True" : "False"));
  const ConfigData& config = adConfig();
  if (!config.IsOpenAds() || !config.IsOpenVideoAds()) return;
  // nullopt asks GetID() now; an empty string counts as given and ends below, which is how a limit
  // found by the caller's own GetID() holds.
  const std::string id = resId ? *resId : GetID();
  if (id.empty()) {
    CommFun::Log("RewardVideo,_loadAd: the unit id is empty");
    return;
  }
  _execLoad(id);
}

void RewardVideo::_execLoad(const std::string& resId) {
  CommFun::Log("RewardVideo,_execLoad:" + resId + ",tasks:" + std::to_string(videoCfg_.loadTaskCount) +
               ",gap:" + std::to_string(videoCfg_.loadGapTime));
  if (isApplovin()) {
    if (max_) {
      max_->ResId = resId;
      max_->Load();
    } else if (_isAutoShow) {
      answerPendingFalse();
    }
    return;
  }
  // For example, with loadMaxCount 5, loadTaskCount 2 and 4 adapters left after cleaning, free is
  // min(1, 2) = 1. free is a gate, not a loop count: one call adds at most one adapter.
  const int n = _cleanInvalidAds(resId);
  const int max = videoCfg_.loadMaxCount;
  const int free = n < max ? std::min(max - n, videoCfg_.loadTaskCount) : 0;
  CommFun::Log("RewardVideo,_execLoad,free:" + std::to_string(free) + ",pool:" + std::to_string(n) +
               ",max:" + std::to_string(max));
  if (free <= 0 && !adConfig().IsForcedShowAd()) return;
  // After cleaning, _map.size() equals n, so a forced show gets past a zero loadTaskCount but not
  // past a full pool.
  if (static_cast<int>(_map.size()) >= max) return;
  std::shared_ptr<ADBase> adapter;
  if (type_ == sdk::ports::ADType::ADMob) adapter = factory_->createGoogle(resId, *this);
  if (adapter) {
    _map.push_back(std::move(adapter));
  } else if (_isAutoShow && !anotherLoadRunning(nullptr)) {
    // Nothing can load for the waiting request: answer it rather than leave it waiting for good.
    answerPendingFalse();
  }
}

int RewardVideo::_cleanInvalidAds(const std::string&) const {
  if (isApplovin()) return 0;
  _map.erase(std::remove_if(_map.begin(), _map.end(),
                            [](const std::shared_ptr<ADBase>& a) { return !a || isDeadAdapter(*a); }),
             _map.end());
  return static_cast<int>(_map.size());
}

ADBase* RewardVideo::_getTopEcpmVideo(Pool& list) const {
  if (isApplovin()) return max_.get();
  if (list.empty()) return nullptr;
  std::string text;
  const std::size_t before = list.size();
  // topEcpmVideo() may erase dead adapters from the list, so iterators taken before this call must
  // not be used after it.
  ADBase* top = topEcpmVideo(list, &text);
  if (list.size() != before) CommFun::Log("RewardVideo: dropped " + std::to_string(before - list.size()) + " dead");
  text += " Top:" + (top ? std::to_string(top->eCPM) : std::string("none"));
  CommFun::Log("RewardVideo," + text);
  EventParam param;
  param.p1 = text;
  EventMgr::ins().send(EVENT_KEY::GM_ECPM_UPDATE, &param);
  return top;
}

void RewardVideo::show(const std::optional<std::string>& resId, std::function<void(bool)> cb) {
  const ConfigData& config = adConfig();
  const bool open = config.IsOpenVideoAds();
  const bool showLimit = CommFun::IsVideoLimit();
  const bool clickLimit = CommFun::IsVideoClickLimit();
  CommFun::Log(std::string("RewardVideo,show,open:") + (open ? "True" : "False") +
               ",limit:" + (showLimit ? "True" : "False") + ",clickLimit:" + (clickLimit ? "True" : "False"));
  if (!open || showLimit || clickLimit) {
    toast(adText("G_TIPS_30"));
    if (cb) cb(false);
    return;
  }
  onComplete = std::move(cb);
  if (isApplovin()) {
    if (!max_) {
      answerPendingFalse();
      return;
    }
    // Cleared before playback so that a reward mark left by an earlier ad cannot pay for this one.
    _isCanReward = false;
    _preVideoPlayTimeStamp = sdk::clock::monotonicSeconds();
    started_ = true;
    _isShowing = true;
    max_->Show();
    return;
  }
  if (_map.empty()) {
    _loadAd(resId, true);
    return;
  }
  const double now = sdk::clock::monotonicSeconds();
  // A close notice that fails to arrive would block the pool for good, so after kBusyWindowSeconds
  // the mark is dropped. started_ covers the first request, when no play time has been recorded.
  // The monotonic clock keeps device time changes out.
  if (started_ && now - _preVideoPlayTimeStamp >= kBusyWindowSeconds) _isShowing = false;
  if (_isShowing && !config.IsForcedShowAd()) {
    CommFun::Log("RewardVideo,show: a video is playing");
    return;
  }
  ADBase* top = _getTopEcpmVideo(_map);
  if (!top) {
    _loadAd(std::nullopt, true);
    return;
  }
  const auto it = std::find_if(_map.begin(), _map.end(), [top](const auto& a) { return a.get() == top; });
  std::shared_ptr<ADBase> taken = *it;
  _map.erase(it);
  _showingList.push_back(taken);
  // The taken ad has left _map, so its place is free: a full pool of 3 now counts 2 and can start
  // a replacement before playback begins.
  if (!config.IsClosePreloadAD()) _loadAd(std::nullopt, false);
  Storage::setString(LOCALKEY::AD_ORIGIN, taken->OriginType);
  Storage::setString(LOCALKEY::ECPM_LV, taken->eCPM_Lv);
  Storage::setInt(LOCALKEY::ECPM, taken->eCPM);
  _preVideoPlayTimeStamp = now;
  started_ = true;
  _isShowing = true;
  _isCanReward = false;
  CommFun::Log("RewardVideo,show,origin:" + taken->OriginType + ",lv:" + taken->eCPM_Lv +
               ",ecpm:" + std::to_string(taken->eCPM));
  taken->Show();
}

void RewardVideo::OnAdLoaded(ADBase* target) {
  if (target) Storage::setString(LOCALKEY::AD_ORIGIN, target->OriginType);
  countTotalAndDay(LOCALKEY::LOADED_AD_CT, LOCALKEY::ZR_DAILY_LOADED_AD_CT);
  // These keys hold sums of eCPM, not numbers of ads: loads worth 250 and 100 add 350. The unknown
  // mark -1 is skipped, as it would lower the sum.
  if (target && target->eCPM != -1) countTotalAndDay(LOCALKEY::ECPM_COUNT, LOCALKEY::ECPM_DAILY_COUNT, target->eCPM);
  submitAD(AD_TYPE::VIDEO, "rv_ad_loaded");
  submitEvent("pb_rv_ad_loaded");
  // With the switch on, the load completes here; with it off, OnCached() completes it. Testing
  // opposite values keeps one ad from completing twice.
  if (adConfig().IsFromLoadedJoinCachePool()) _onLoadAdCompleted(target);
}

void RewardVideo::OnCached(ADBase* target) {
  if (!adConfig().IsFromLoadedJoinCachePool()) _onLoadAdCompleted(target);
}

void RewardVideo::_onLoadAdCompleted(ADBase* target) {
  if (isApplovin() && _isAutoShow) {
    _isAutoShow = false;
    show(std::nullopt, std::move(onComplete));
    return;
  }
  if (target && !target->ResId.empty()) {
    CommFun::Log("RewardVideo,_onLoadAdCompleted,ecpm:" + std::to_string(target->eCPM) +
                 ",autoShow:" + (_isAutoShow ? "True" : "False") + ",pool:" + std::to_string(_map.size()));
    if (adConfig().DebugSwitch()) _getTopEcpmVideo(_map);
    if (_loadCallBack) {
      // Taken out first, so a callback that calls Load() with a new one does not have it wiped
      // afterwards.
      std::function<void()> callback = std::move(_loadCallBack);
      _loadCallBack = nullptr;
      callback();
    }
    if (_isAutoShow && !_map.empty()) {
      // Cleared before show(), which may start another waiting load and set it again. Passing
      // onComplete by move lets show() take the pending callback and store it back.
      _isAutoShow = false;
      show(std::nullopt, std::move(onComplete));
    }
  }
  // In the Google mode a completed load starts the next, filling the pool one adapter at a time
  // until _execLoad() finds no free place.
  if (!isApplovin()) _loadAd(GetID(), false);
}

void RewardVideo::OnAdClosed(ADBase* target) {
  // _isCanReward is read when the delay ends, so a reward notice that comes shortly after the
  // close still pays.
  later(static_cast<float>(rewardCfg_.rewardDelayTime), [](RewardVideo& self) { self.payAfterClose(); });
  _isShowing = false;
  countTotalAndDay(LOCALKEY::CLOSE_AD_CT, LOCALKEY::ZR_DAILY_CLOSE_AD_CT);
  submitEvent("pb_rv_ad_close");
  if (!isApplovin() && target && !target->ResId.empty()) removeAdapter(target);
}

void RewardVideo::payAfterClose() {
  if (rewardCfg_.forcedReward) _isCanReward = true;
  const bool rst = _isCanReward;
  OnExecReward(rst);
  _isCanReward = false;
  EventMgr::ins().send(EVENT_KEY::UPDATE_DAILY_ADCT);
  autoPopSignView();
  _loadAd(std::nullopt, false);
}

void RewardVideo::OnExecReward(bool rst) {
  CommFun::Log(std::string("RewardVideo,OnExecReward,pending:") + (onComplete ? "True" : "False") +
               ",rst:" + (rst ? "True" : "False"));
  if (onComplete) {
    if (!rst) toast(adText("G_TIPS_31"));
    // onComplete is emptied before the call, since the callback may request another video and
    // store a new one.
    std::function<void(bool)> callback = std::move(onComplete);
    onComplete = nullptr;
    callback(rst);
  }
  adHooks().checkAndShowAutoPopTipsDialog();
}

void RewardVideo::answerPendingFalse() {
  _isAutoShow = false;
  // With no caller waiting, neither toast nor answer is given; a second failure notice for the
  // same request ends here.
  if (!onComplete) return;
  toast(adText("G_TIPS_31"));
  std::function<void(bool)> callback = std::move(onComplete);
  onComplete = nullptr;
  callback(false);
}

void RewardVideo::OnAdShown() {
  countTotalAndDay(LOCALKEY::SHOW_AD_CT, LOCALKEY::ZR_DAILY_SHOW_AD_CT);
  submitAD(AD_TYPE::VIDEO, "rv_ad_show");
  submitEvent("pb_rv_ad_show");
}

void RewardVideo::OnAdExposured() {
  CommFun::Log("RewardVideo,OnAdExposured");
}

void RewardVideo::OnRewarded(const std::map<std::string, std::string>* rewardData) {
  _isCanReward = true;
  if (rewardData) {
    for (const auto& [key, value] : *rewardData) CommFun::Log(key + "=" + value);
  }
  countTotalAndDay(LOCALKEY::SHOW_REWARDAD_COUNT, LOCALKEY::DAILY_SHOW_REWARDAD_COUNT);
  submitAD(AD_TYPE::VIDEO, "rv_ad_reward");
  submitEvent("pb_rv_ad_reward");
}

void RewardVideo::OnAdClicked() {
  if (CommFun::IsVideoClickLimit()) {
    CommFun::ForceClose();
    return;
  }
  countTotalAndDay(LOCALKEY::CLICK_AD_CT, LOCALKEY::ZR_DAILY_CLICK_AD_CT);
  submitAD(AD_TYPE::VIDEO, "rv_ad_click");
  submitEvent("pb_rv_ad_click");
}

void RewardVideo::OnVideoCompleted() {
  submitEvent("pb_purchase");
}

// True when another adapter can still serve a waiting request: a loaded ad that is valid, or a
// load that has not timed out. Expired ads and timed-out loads do not count.
bool RewardVideo::anotherLoadRunning(const ADBase* except) const {
  return std::any_of(_map.begin(), _map.end(), [except](const std::shared_ptr<ADBase>& a) {
    return a && a.get() != except && (a->GetIsLoaded() ? a->GetIsAdValid() : !a->GetIsLoadTimeOut());
  });
}

void RewardVideo::removeAdapter(ADBase* target) {
  std::vector<std::shared_ptr<ADBase>> removed;
  for (Pool* list : {&_map, &_showingList}) {
    for (auto it = list->begin(); it != list->end();) {
      if (it->get() == target) {
        removed.push_back(std::move(*it));
        it = list->erase(it);
      } else {
        ++it;
      }
    }
  }
  // The adapter is usually the caller of this notice: it goes at the next drain, not under its own feet.
  if (!removed.empty()) QuorbisSDK::ExecuteInUpdate([removed = std::move(removed)] {});
  CommFun::Log("RewardVideo,pool:" + std::to_string(_map.size()));
}

void RewardVideo::OnError(ADBase* target, int errCode, const std::string& errMsg) {
  const bool wasShowing = _isShowing;
  // Decided before removeAdapter() takes the target off _showingList. A failed background load in
  // the Google mode thus leaves the playing video's state alone; MAX has one adapter, so an error
  // while showing counts as that show's.
  const bool ofShowingAdapter =
      isApplovin() ? wasShowing
                   : std::any_of(_showingList.begin(), _showingList.end(),
                                 [target](const std::shared_ptr<ADBase>& a) { return target && a.get() == target; });
  _isShowing = ofShowingAdapter ? false : _isShowing;
  submitEvent(isShowFailureCode(errCode) ? "pb_rv_ad_show_failed" : "pb_rv_ad_load_failed",
              {{"ErrCode", std::to_string(errCode) + "|" + errMsg}});
  // The delay uses the count before this error, so the first failure passes 0; counting stops at
  // 1000.
  const int delay = retryDelaySeconds(_tryLoadCounter);
  if (_tryLoadCounter < 1000) ++_tryLoadCounter;
  later(static_cast<float>(delay), [](RewardVideo& self) { self._loadAd(self.GetID(), false); });
  CommFun::Log("RewardVideo,OnError,code:" + std::to_string(errCode) + ",msg:" + errMsg +
               ",retry:" + std::to_string(delay));
  if (!isApplovin() && target && !target->ResId.empty()) removeAdapter(target);
  // A failed show ends the request. A failed load ends it when the request is waiting and no other
  // adapter can still serve it; otherwise the answer is left to that adapter.
  if (ofShowingAdapter) {
    answerPendingFalse();
  } else if (_isAutoShow && !anotherLoadRunning(target)) {
    answerPendingFalse();
  }
}

void RewardVideo::_onResume(const EventParam*) {
  const std::int64_t last = Storage::getInt(LOCALKEY::LAST_TIME_LEAVE, 0);
  const std::int64_t now = sdk::clock::unixSeconds();
  // 0 means no leaving time was stored. Wall time is used because the stored value can outlive the
  // process; a clock set back gives a negative difference and also returns here.
  if (last == 0 || now - last < kResumeReloadSeconds) {
    CommFun::Log("RewardVideo,_onResume: " + std::to_string(now - last) + " s away");
    return;
  }
  if (adHooks().isFacadeInit() && adHooks().isVerified()) {
    CommFun::Log("RewardVideo,_onResume: reload");
    _cleanInvalidAds(GetID());
    _loadAd(GetID(), false);
  }
}

bool RewardVideo::IsReady() const {
  if (isApplovin()) return max_ && max_->GetIsLoaded();
  if (!_map.empty()) {
    // Asking has side effects: it can drop dead adapters, and it sends GM_ECPM_UPDATE.
    ADBase* top = _getTopEcpmVideo(_map);
    if (top && top->GetIsLoaded()) {
      CommFun::Log("RewardVideo,IsReady,true");
      return true;
    }
  }
  CommFun::Log("RewardVideo,IsReady,false");
  return false;
}

void RewardVideo::Load(const std::optional<std::string>& resId, std::function<void()> cb) {
  CommFun::Log("RewardVideo,Load");
  _tryLoadCounter = 0;
  // Replaces an earlier waiting callback; it runs once, at a completed load whose adapter has a
  // ResId, and is not told of failures.
  _loadCallBack = std::move(cb);
  _loadAd(resId, false);
}

}  // namespace ads
