#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/services/AdPresenter.h"

namespace ui {
class Text;
}

// The windowed game's full-screen ad: a panel over every layer that counts down the ad's seconds on unscaled
// time and can be closed. While it is open it takes every touch (nothing beneath it is hit) and the time scale
// is 0; closing restores the scale it found. Watched to the end (the countdown reached 0) it ends as
// WatchedToEnd; closed before, as ClosedEarly. One ad at a time: a second one while one is open ends at once,
// closed early. The panel survives scene loads; destroyed by anything else, it ends as closed early.
namespace services {

inline constexpr int kAdModalSortingOrder = 30000;

class ModalAdPresenter : public AdPresenter {
 public:
  void present(const AdPresentation& presentation, Ended ended) override;
  bool showing() const;
};

// The panel's component (on the root object "AdModal").
class AdModal : public engine::Component {
 public:
  void open(const AdPresentation& presentation, AdPresenter::Ended ended);
  // The close button's action.
  void close();
  double secondsLeft() const { return left_; }
  bool finished() const { return finished_; }

  void update() override;
  void onDestroy() override;

 private:
  void finish(PresentationEnd end, bool removePanel);
  void showCountdown();

  AdPresenter::Ended ended_;
  double left_ = 0;
  float previousTimeScale_ = 1;
  bool finished_ = true;
  engine::Handle<ui::Text> label_;
};

}  // namespace services
