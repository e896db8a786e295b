/*
 * Runs a countdown on a label through a repeating scheduler call. Create and CreateTMPro add the
 * component and pass the label to OnPlay, which fixes the end time and starts the loop; each tick
 * writes the formatted time, then lets DestroyAni check for the end.
 */
#include "screens/anim/AniTimeCD.h"

#include "core/schedule/DelayFunction.h"
#include "core/util/Commonfun.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace {
// Four ticks per second keep a changed second from showing more than about 0.25 s late at normal
// game speed.
constexpr float kRefreshSeconds = 0.25f;
}

AniTimeCD& AniTimeCD::Create(ui::Text& label, double endTime, CDFormat format, float delay, VoidDelegate callBack) {
  AniTimeCD& cd = label.object().addComponent<AniTimeCD>();
  cd.OnPlay(label, endTime, format, CDLabel::Text, delay, std::move(callBack));
  return cd;
}

AniTimeCD& AniTimeCD::CreateTMPro(ui::Text& label, double endTime, CDFormat format, float delay,
                                  VoidDelegate callBack) {
  AniTimeCD& cd = label.object().addComponent<AniTimeCD>();
  cd.OnPlay(label, endTime, format, CDLabel::TMPro, delay, std::move(callBack));
  return cd;
}

void AniTimeCD::OnPlay(ui::Text& label, double endTime, CDFormat format, CDLabel type, float /*delay*/,
                       VoidDelegate callBack) {
  m_callBack = std::move(callBack);
  // The argument is a duration, the member a clock value: 30 passed at clock 100 stores 130.
  m_endTime = engine::time::unscaledTime() + endTime;
  m_Format = format;
  switch (type) {
    case CDLabel::TMPro:
      m_tmpro = &label;
      // Kept in a member because DestroyAni needs the same delegate to remove the loop.
      refresh_ = VoidDelegate::bind(*this, &AniTimeCD::UpdataTMPro);
      break;
    case CDLabel::Text:
      m_text = &label;
      refresh_ = VoidDelegate::bind(*this, &AniTimeCD::UpdataText);
      break;
    default:
      return;
  }
  DelayFunction::Static_RunFunctionLoop(refresh_, &object(), kRefreshSeconds, 0.0f);
}

int AniTimeCD::secondsLeft() const {
  // The cast cuts toward zero: 3.9 gives 3 and -0.4 gives 0. The result first turns negative a
  // full second past m_endTime, and only then does DestroyAni act.
  return static_cast<int>(m_endTime - engine::time::unscaledTime());
}

std::string AniTimeCD::des() const {
  const int s = secondsLeft();
  switch (m_Format) {
    case CDFormat::MMSS:
      return Commonfun::IntChooseTime2(s);
    case CDFormat::HHMMSS:
      return Commonfun::IntChooseTime(s);
    case CDFormat::DHHMMSS:
      return Commonfun::IntChooseTime3(s);
  }
  return "00:00";
}

void AniTimeCD::UpdataText() {
  Commonfun::SetLabel(m_text.get(), des());
  DestroyAni();
}

void AniTimeCD::UpdataTMPro() {
  Commonfun::SetTMPro(m_tmpro.get(), des());
  DestroyAni();
}

void AniTimeCD::DestroyAni() {
  if (secondsLeft() >= 0) return;
  // The loop is removed before the callback runs, so no further tick is due for a component about
  // to be destroyed.
  DelayFunction::Static_RemoveRunFunctionLoop(refresh_);
  m_callBack.call();
  engine::destroy(*this);
}
