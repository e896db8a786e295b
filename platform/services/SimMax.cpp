/*
 * Plays out a mediation service that keeps one Unit per ad kind and unit id and reports to
 * registered listeners. load() marks the Unit as loading and, after the scripted delay, makes it
 * ready or free to load again; show() uses up the ready ad and hands it to the presenter. Both
 * report through notifyAll(), which queues a notice and picks the listeners only when it runs.
 * initialize() has to finish before load() does anything. listenersMutex_ guards the listener
 * tables and the id counter they share.
 */
#include "platform/services/SimMax.h"

#include "platform/engine/Log.h"

namespace services::max {

SimMax::SimMax(AdScenario scenario) : core_(std::move(scenario)) {}

SimMax::~SimMax() {
  // The tables and units are destroyed before core_, which is declared first, so its thread is
  // stopped while they still exist.
  core_.stopThread();
}

template <typename Listener, typename Call>
void SimMax::notifyAll(std::map<int, Listener>& listeners, Call call) {
  // `listeners` is captured by reference and read later, so it has to be one of this object's own
  // tables, not a local map.
  core_.notify([this, &listeners, call] {
    // A listener may remove itself or others while it runs: each runs only while it is still registered.
    std::map<int, Listener> now;
    {
      // The lock is released before a listener is called: a listener that adds or removes one
      // takes this same non-recursive mutex and would deadlock.
      std::lock_guard lock(listenersMutex_);
      now = listeners;
    }
    for (auto& [id, listener] : now) {
      bool registered = false;
      {
        std::lock_guard lock(listenersMutex_);
        // If listener 1 of 1, 2 and 3 removes 3, the copy still holds 3 but this test skips it. A
        // listener added meanwhile is not in the copy and waits for the next notice.
        registered = listeners.contains(id);
      }
      if (registered) call(listener);
    }
  });
}

void SimMax::initialize() {
  if (initialized_ || initializing_) return;
  initializing_ = true;
  core_.after(core_.scenario().initDelaySeconds, [this] {
    // Set before the notice is queued, so a listener can load ads straight from it. A listener
    // added after the delivery is not called; isInitialized() tells it the state.
    initialized_ = true;
    initializing_ = false;
    notifyAll(initializedListeners_, [](const std::function<void()>& listener) {
      if (listener) listener();
    });
  });
}

// The three listener tables draw ids from one counter, so an id is never shared between kinds.
// Removing an id that a table does not hold changes nothing.
int SimMax::addInitializedListener(std::function<void()> listener) {
  std::lock_guard lock(listenersMutex_);
  initializedListeners_[nextId_] = std::move(listener);
  return nextId_++;
}

void SimMax::removeInitializedListener(int id) {
  std::lock_guard lock(listenersMutex_);
  initializedListeners_.erase(id);
}

int SimMax::addRewardedListener(RewardedListener listener) {
  std::lock_guard lock(listenersMutex_);
  rewardedListeners_[nextId_] = std::move(listener);
  return nextId_++;
}

void SimMax::removeRewardedListener(int id) {
  std::lock_guard lock(listenersMutex_);
  rewardedListeners_.erase(id);
}

int SimMax::addInterstitialListener(InterstitialListener listener) {
  std::lock_guard lock(listenersMutex_);
  interstitialListeners_[nextId_] = std::move(listener);
  return nextId_++;
}

void SimMax::removeInterstitialListener(int id) {
  std::lock_guard lock(listenersMutex_);
  interstitialListeners_.erase(id);
}

void SimMax::loadRewarded(const std::string& unitId) {
  load(AdKind::Rewarded, unitId);
}
void SimMax::loadInterstitial(const std::string& unitId) {
  load(AdKind::Interstitial, unitId);
}
void SimMax::showRewarded(const std::string& unitId) {
  show(AdKind::Rewarded, unitId);
}
void SimMax::showInterstitial(const std::string& unitId) {
  show(AdKind::Interstitial, unitId);
}

bool SimMax::isRewardedReady(const std::string& unitId) const {
  // Uses find() so that asking about an unknown unit does not create an entry for it.
  auto it = rewarded_.find(unitId);
  return it != rewarded_.end() && it->second.ready;
}

bool SimMax::isInterstitialReady(const std::string& unitId) const {
  auto it = interstitial_.find(unitId);
  return it != interstitial_.end() && it->second.ready;
}

int SimMax::loadRequests(const std::string& unitId) const {
  auto it = loadRequests_.find(unitId);
  return it == loadRequests_.end() ? 0 : it->second;
}

AdInfo SimMax::infoOf(const std::string& unitId, const AdUnitScript& script) const {
  return AdInfo{unitId, script.networkName, script.revenueUnits()};
}

void SimMax::load(AdKind kind, const std::string& unitId) {
  if (!initialized_) {
    engine::logWarning("max: a load of " + unitId + " before the service was initialised is ignored");
    return;
  }
  // The kinds have separate tables, so one unit id can hold a rewarded and an interstitial ad at
  // once. loadRequests_ counts both kinds together.
  auto& units = kind == AdKind::Rewarded ? rewarded_ : interstitial_;
  Unit& unit = units[unitId];
  // A load dropped here is not counted, takes no script and brings no notice of its own.
  if (unit.loading || unit.ready) return;
  ++loadRequests_[unitId];
  AdUnitScript script = core_.takeLoadScript(unitId);
  unit.loading = true;
  // `loading` stays true, so later loads of this kind and unit stop at the check above.
  if (script.loadNeverAnswers) return;
  bool fills = core_.drawFill(script);
  core_.after(script.loadDelaySeconds, [this, kind, unitId, script, fills] {
    auto& all = kind == AdKind::Rewarded ? rewarded_ : interstitial_;
    Unit& loaded = all[unitId];
    // The state changes before the notices are queued, so a listener can load again from
    // loadFailed or show the ad from loaded.
    loaded.loading = false;
    AdInfo info = infoOf(unitId, script);
    ErrorInfo error{script.loadErrorCode, script.loadErrorMessage};
    if (fills) {
      loaded.ready = true;
      loaded.script = script;
    }
    if (kind == AdKind::Rewarded) {
      notifyAll(rewardedListeners_, [=](const RewardedListener& l) {
        if (fills && l.loaded) l.loaded(unitId, info);
        if (!fills && l.loadFailed) l.loadFailed(unitId, error);
      });
      if (fills && script.paid == PaidWhen::BeforeShow) {
        notifyAll(rewardedListeners_, [=](const RewardedListener& l) {
          if (l.revenuePaid) l.revenuePaid(unitId, info);
        });
      }
    } else {
      // InterstitialListener has no revenue callback, so a scripted payment is not reported for
      // this kind.
      notifyAll(interstitialListeners_, [=](const InterstitialListener& l) {
        if (fills && l.loaded) l.loaded(unitId, info);
        if (!fills && l.loadFailed) l.loadFailed(unitId, error);
      });
    }
  });
}

void SimMax::show(AdKind kind, const std::string& unitId) {
  auto& units = kind == AdKind::Rewarded ? rewarded_ : interstitial_;
  auto found = units.find(unitId);
  // Without a ready ad no listener is called; displayFailed is used only for a scripted show
  // error.
  if (found == units.end() || !found->second.ready) {
    engine::logWarning("max: no ad of " + unitId + " is ready to show");
    return;
  }
  Unit& unit = found->second;
  // The ad is used up even if the display then fails, and the next load may start while this ad is
  // on screen.
  unit.ready = false;
  // Copied because that next load can overwrite unit.script before the presentation ends.
  AdUnitScript script = unit.script;
  AdInfo info = infoOf(unitId, script);
  bool rewarded = kind == AdKind::Rewarded;
  if (script.showErrorCode != 0) {
    ErrorInfo error{script.showErrorCode, script.showErrorMessage};
    if (rewarded) {
      notifyAll(rewardedListeners_, [=](const RewardedListener& l) {
        if (l.displayFailed) l.displayFailed(unitId, error, info);
      });
    } else {
      notifyAll(interstitialListeners_, [=](const InterstitialListener& l) {
        if (l.displayFailed) l.displayFailed(unitId, error, info);
      });
    }
    return;
  }
  // Displayed, then the clicks, the reward, the revenue and hidden, in that order.
  auto each = [this, rewarded](std::function<void(const RewardedListener&)> onRewarded,
                               std::function<void(const InterstitialListener&)> onInterstitial) {
    if (rewarded) {
      notifyAll(rewardedListeners_, onRewarded);
    } else {
      notifyAll(interstitialListeners_, onInterstitial);
    }
  };
  each(
      [=](const RewardedListener& l) {
        if (l.displayed) l.displayed(unitId, info);
      },
      [=](const InterstitialListener& l) {
        if (l.displayed) l.displayed(unitId, info);
      });
  // The clicks are queued before the presenter is called: with clicks = 2, the listeners get
  // displayed, clicked, clicked, whatever the presentation's end.
  for (int i = 0; i < script.clicks; ++i) {
    each(
        [=](const RewardedListener& l) {
          if (l.clicked) l.clicked(unitId, info);
        },
        [=](const InterstitialListener& l) {
          if (l.clicked) l.clicked(unitId, info);
        });
  }
  AdPresentation presentation{unitId, kind, script.showSeconds, script.watchToEnd};
  std::weak_ptr<int> life = core_.life();
  core_.presenter().present(presentation, [this, life, each, rewarded, unitId, info, script](PresentationEnd end) {
    // The callback holds a bare `this`, so the life token is tested before any member is used.
    if (!life.lock()) return;
    if (rewarded && end == PresentationEnd::WatchedToEnd) {
      notifyAll(rewardedListeners_, [=](const RewardedListener& l) {
        if (l.rewardReceived) l.rewardReceived(unitId, script.rewardLabel, script.rewardAmount, info);
      });
    }
    if (rewarded && script.paid == PaidWhen::AfterShow) {
      notifyAll(rewardedListeners_, [=](const RewardedListener& l) {
        if (l.revenuePaid) l.revenuePaid(unitId, info);
      });
    }
    // Queued last for both kinds, however the presentation ended, so a reward or revenue notice
    // comes before it.
    each(
        [=](const RewardedListener& l) {
          if (l.hidden) l.hidden(unitId, info);
        },
        [=](const InterstitialListener& l) {
          if (l.hidden) l.hidden(unitId, info);
        });
  });
}

}  // namespace services::max
