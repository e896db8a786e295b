#include "core/schedule/CountDown.h"

#include "core/util/CommonFunction.h"
#include "platform/engine/Time.h"

void CountDown::StartCountDown(float count, const DelayFunction::VoidDelegate& _fun) {
  Endfun = _fun;
  if (count <= 0) {
    _fun.call();
    return;
  }
  EndTime = engine::time::time() + count;
  DelayFunction::Static_RemoveRunFunctionLoop(refresh());
  DelayFunction::Static_RunFunctionLoop(refresh(), &object(), 0.5f, 0.0f);
}

void CountDown::SetTime() {
  const double now = engine::time::time();
  if (now > EndTime) {
    DelayFunction::Static_RemoveRunFunctionLoop(refresh());
    Endfun.call();
    return;
  }
  if (ui::Text* label = m_time.get()) label->setText(CommonFunction::IntChooseTime2(static_cast<int>(EndTime - now)));
}
