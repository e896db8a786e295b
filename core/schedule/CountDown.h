#pragma once

#include "core/schedule/DelayFunction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

// A countdown label: shows the whole seconds left as MM:SS, refreshed twice a second through the frame
// scheduler, and calls its end callback once the time is over.
class CountDown : public engine::Component {
 public:
  engine::Handle<ui::Text> m_time;
  DelayFunction::VoidDelegate Endfun;
  double EndTime = 0;  // game time at which the countdown ends

  // count above 0 starts (or restarts) the countdown; otherwise _fun runs at once.
  void StartCountDown(float count, const DelayFunction::VoidDelegate& _fun);
  // One refresh: the label, or the end.
  void SetTime();

 private:
  DelayFunction::VoidDelegate refresh() { return DelayFunction::VoidDelegate::bind(*this, &CountDown::SetTime); }
};
