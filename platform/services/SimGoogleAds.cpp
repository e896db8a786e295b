/*
 * Plays out an ad service from scripts: each load takes an AdUnitScript from the SimAdCore, waits
 * the scripted delay and queues its answer with notify(). A filled full-screen load makes a
 * FullScreenAd that carries its script, and show() replays that script through the core's
 * presenter. A banner takes a script at each load() and reports through its own callbacks. Ads and
 * banners refer to the service without owning it, so show(), load() and tap() first test a weak
 * life token taken from the core.
 */
#include "platform/services/SimGoogleAds.h"

#include "platform/engine/Log.h"

namespace services::gma {
namespace {

AdValue valueOf(const AdUnitScript& script) {
  // Precision 1: an estimated value, as the service reports for most impressions.
  return AdValue{1, script.paidMicros, script.currencyCode};
}

}  // namespace

FullScreenAd::FullScreenAd(SimGoogleAds& service, AdKind kind, std::string unitId, AdUnitScript script)
    : service_(service),
      serviceLife_(service.core_.life()),
      kind_(kind),
      unitId_(std::move(unitId)),
      script_(std::move(script)) {}

// A scripted show error is not looked at here, so this can return true and show() still end in
// onFailedToShow.
bool FullScreenAd::canShow() const {
  return !destroyed_ && !shown_ && script_.canShow;
}

std::optional<std::string> FullScreenAd::mediationAdapterClassName() const {
  if (script_.mediationClass.empty()) return std::nullopt;
  return script_.mediationClass;
}

std::string FullScreenAd::responseInfo() const {
  return script_.mediationClass.empty() ? ""
                                        : "{ \"Mediation Adapter Class Name\": \"" + script_.mediationClass + "\" }";
}

void FullScreenAd::show(std::function<void()> onReward) {
  if (destroyed_ || !serviceLife_.lock()) return;
  SimAdCore& core = service_.core_;
  // Notices hold the ad, so they arrive even when the caller dropped its handle; destroy() silences them.
  std::shared_ptr<FullScreenAd> self = shared_from_this();
  // `member` points to one of the callback fields. The field is read when the notice runs, so a
  // listener set after show() but before delivery is still called, and an empty one is skipped.
  auto fire = [&core, self](auto member, auto... args) {
    core.notify([self, member, args...] {
      if (!self->destroyed_ && (*self).*member) ((*self).*member)(args...);
    });
  };
  // A scripted code wins over the general one: showErrorCode 3 with canShow false reports 3, not
  // 1. shown_ stays as it was on this path.
  if (shown_ || !script_.canShow || script_.showErrorCode != 0) {
    AdError error = script_.showErrorCode != 0 ? AdError{script_.showErrorCode, script_.showErrorMessage}
                                               : AdError{1, "The ad was already shown or cannot be shown."};
    fire(&FullScreenAd::onFailedToShow, error);
    return;
  }
  // Set before the presenter starts, so a second show() during the presentation fails with code 1.
  shown_ = true;
  fire(&FullScreenAd::onOpened);
  fire(&FullScreenAd::onImpression);
  AdPresentation presentation{unitId_, kind_, script_.showSeconds, script_.watchToEnd};
  std::weak_ptr<int> life = serviceLife_;
  core.presenter().present(presentation,
                           [self, fire, life, &core, onReward = std::move(onReward)](PresentationEnd end) {
                             // `core` is captured by reference and belongs to the service, so the
                             // token is tested before either is used.
                             if (!life.lock()) return;
                             if (end == PresentationEnd::WatchedToEnd && self->kind_ == AdKind::Rewarded && onReward) {
                               core.notify([self, onReward] {
                                 if (!self->destroyed_) onReward();
                               });
                             }
                             // PaidWhen::BeforeShow is reported by SimGoogleAds::load() instead,
                             // so an ad never reports its value twice.
                             if (self->script_.paid == PaidWhen::AfterShow)
                               fire(&FullScreenAd::onPaid, valueOf(self->script_));
                             fire(&FullScreenAd::onClosed);
                           });
}

BannerView::BannerView(SimGoogleAds& service, std::string unitId)
    : service_(service), serviceLife_(service.core_.life()), unitId_(std::move(unitId)) {}

void BannerView::load() {
  if (destroyed_ || !serviceLife_.lock()) return;
  SimAdCore& core = service_.core_;
  ++service_.loadRequests_[unitId_];
  AdUnitScript script = core.takeLoadScript(unitId_);
  if (script.loadNeverAnswers) return;
  // The outcome is drawn at the request, not when the delay ends, so requests with different
  // delays still draw in the order they were made.
  bool fills = core.drawFill(script);
  // Keeps the banner alive until its answer has run, even if the caller drops its handle.
  std::shared_ptr<BannerView> self = shared_from_this();
  core.after(script.loadDelaySeconds, [&core, self, script, fills] {
    core.notify([self, script, fills] {
      if (self->destroyed_) return;
      if (!fills) {
        if (self->onLoadFailed) self->onLoadFailed(AdError{script.loadErrorCode, script.loadErrorMessage});
        return;
      }
      self->loaded_ = true;
      if (self->onLoaded) self->onLoaded();
      // A banner has no show step, so BeforeShow and AfterShow both report the value right after
      // onLoaded.
      if (script.paid != PaidWhen::Never && self->onPaid) self->onPaid(valueOf(script));
    });
  });
}

void BannerView::tap() {
  if (destroyed_ || !loaded_ || !serviceLife_.lock()) return;
  std::shared_ptr<BannerView> self = shared_from_this();
  service_.core_.notify([self] {
    if (!self->destroyed_ && self->onOpened) self->onOpened();
  });
  // A separate notice with its own test: a destroy() inside onOpened silences onClosed.
  service_.core_.notify([self] {
    if (!self->destroyed_ && self->onClosed) self->onClosed();
  });
}

SimGoogleAds::SimGoogleAds(AdScenario scenario) : core_(std::move(scenario)) {}

SimGoogleAds::~SimGoogleAds() {
  // Members declared after core_ are destroyed before it, so the core's thread is stopped while
  // the tables its work uses still exist.
  core_.stopThread();
}

void SimGoogleAds::initialize(InitDone done) {
  ++initializeCalls_;
  std::vector<AdapterState> states = core_.scenario().adapters;
  core_.after(core_.scenario().initDelaySeconds, [this, states, done = std::move(done)] {
    core_.notify([states, done] {
      if (done) done(states);
    });
  });
}

void SimGoogleAds::load(AdKind kind, const std::string& unitId, LoadDone done) {
  ++loadRequests_[unitId];
  AdUnitScript script = core_.takeLoadScript(unitId);
  // The request is already counted, but `done` is dropped and never called.
  if (script.loadNeverAnswers) return;
  bool fills = core_.drawFill(script);
  core_.after(script.loadDelaySeconds, [this, kind, unitId, script, fills, done = std::move(done)] {
    if (!fills) {
      core_.notify([done, script] { done(nullptr, AdError{script.loadErrorCode, script.loadErrorMessage}); });
      return;
    }
    auto ad = std::make_shared<FullScreenAd>(*this, kind, unitId, script);
    core_.notify([done, ad] { done(ad, std::nullopt); });
    // Queued after the answer, so the caller can set onPaid inside `done` and still receive this
    // event.
    if (script.paid == PaidWhen::BeforeShow) {
      core_.notify([ad, value = valueOf(script)] {
        if (!ad->destroyed_ && ad->onPaid) ad->onPaid(value);
      });
    }
  });
}

std::shared_ptr<BannerView> SimGoogleAds::createBanner(const std::string& unitId) {
  return std::make_shared<BannerView>(*this, unitId);
}

int SimGoogleAds::subscribeAppState(AppStateListener listener) {
  // Ids start at 1 and are not reused after a removal, so a late notice cannot reach a newer
  // subscriber by mistake.
  appStateListeners_[nextSubscription_] = std::move(listener);
  return nextSubscription_++;
}

void SimGoogleAds::unsubscribeAppState(int subscription) {
  appStateListeners_.erase(subscription);
}

void SimGoogleAds::runOnMainThread(std::function<void()> work) {
  core_.notify(std::move(work));
}

void SimGoogleAds::setAppState(AppState state) {
  for (const auto& [id, listener] : appStateListeners_) {
    // One notice is queued per current subscriber, and the id is looked up again on delivery. A
    // subscriber removed in between hears nothing, and one added after this call is not told of
    // this change.
    core_.notify([this, id = id, state] {
      auto it = appStateListeners_.find(id);
      if (it != appStateListeners_.end() && it->second) it->second(state);
    });
  }
}

int SimGoogleAds::loadRequests(const std::string& unitId) const {
  auto it = loadRequests_.find(unitId);
  return it == loadRequests_.end() ? 0 : it->second;
}

}  // namespace services::gma
