#pragma once

#include <string>

#include "platform/ui/Text.h"
#include "screens/anim/AniBase.h"

// A countdown label: every 0.25 s of scaled time (the first with the scheduler's next frame) the label shows
// the whole seconds left until an end on the unscaled clock, in one of three formats. Once the whole seconds
// left fall below 0 the refresh stops, m_callBack runs and the component removes itself. While the game time
// is stopped the label is not refreshed, but the time left keeps falling.
class AniTimeCD : public AniBase {
 public:
  enum class CDFormat { MMSS = 0, HHMMSS = 1, DHHMMSS = 2 };
  enum class CDLabel { Text = 0, TMPro = 1 };

  double m_endTime = 0;  // unscaled clock value, in seconds, at which the countdown ends
  CDFormat m_Format = CDFormat::MMSS;
  engine::Handle<ui::Text> m_text;
  engine::Handle<ui::Text> m_tmpro;

  // Adds a countdown of endTime seconds to the label's object; delay is not used.
  static AniTimeCD& Create(ui::Text& label, double endTime, CDFormat format, float delay, VoidDelegate callBack);
  static AniTimeCD& CreateTMPro(ui::Text& label, double endTime, CDFormat format, float delay, VoidDelegate callBack);

  // A label kind other than Text or TMPro registers no refresh: that countdown never ends.
  void OnPlay(ui::Text& label, double endTime, CDFormat format, CDLabel type, float delay, VoidDelegate callBack);

  // The time left, formatted ("00:00" for an unknown format).
  std::string des() const;
  void UpdataText();
  void UpdataTMPro();
  void DestroyAni();

 private:
  int secondsLeft() const;
  VoidDelegate refresh_;
};
