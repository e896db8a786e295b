#pragma once

#include <functional>
#include <string>
#include <vector>

// Where a simulated full-screen ad is shown. Headless runs and tests use the scripted presenter; the windowed
// game shows a modal panel.
namespace services {

enum class AdKind { Rewarded, Interstitial, AppOpen };

struct AdPresentation {
  std::string unitId;
  AdKind kind = AdKind::Rewarded;
  double seconds = 15;
  // How the unit's script says it ends; only the scripted presenter follows it.
  bool scriptedWatchToEnd = true;
};

enum class PresentationEnd { WatchedToEnd, ClosedEarly };

class AdPresenter {
 public:
  using Ended = std::function<void(PresentationEnd)>;
  virtual ~AdPresenter() = default;
  // Shows the ad and calls `ended` once when it is gone, on the main thread.
  virtual void present(const AdPresentation& presentation, Ended ended) = 0;
};

// Ends every presentation at once as its script says, and keeps what it showed.
class ScriptedPresenter : public AdPresenter {
 public:
  void present(const AdPresentation& presentation, Ended ended) override {
    shown_.push_back(presentation);
    ended(presentation.scriptedWatchToEnd ? PresentationEnd::WatchedToEnd : PresentationEnd::ClosedEarly);
  }
  const std::vector<AdPresentation>& shown() const { return shown_; }

 private:
  std::vector<AdPresentation> shown_;
};

}  // namespace services
