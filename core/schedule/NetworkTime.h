#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Reset.h"
#include "platform/engine/Routine.h"

// A clock synchronised once with the time server: at start it asks "<URL>/getTime" (on the frame's shared HTTP
// client) until the server answers, waiting longer after each failure, then counts game time from the answer.
class NetworkTime : public engine::Component {
 public:
  NetworkTime();

  // The time server's base address; new components take the setting below.
  std::string URL;

  // The setting: HTTPS by default.
  static void SetDefaultURL(std::string url);
  static const std::string& DefaultURL();

  static bool isServerTime;
  static int TimeStart;    // the server's seconds plus kServerOffset
  static double GameTime;  // game time at synchronisation

  // Added to the server's answer. Not a whole time zone (that would be 28800): the value the clock has
  // always used, kept so that stored times stay comparable.
  static constexpr int kServerOffset = 28000;

  // TimeStart plus the whole seconds of game time since the synchronisation.
  static int Now();
  // The start of the next day on that clock.
  static int Zore();

  void start() override;

 private:
  // Back to the state of a new run; run by engine::reset().
  static void Reset();
  static const engine::ResetHook resetHook_;
  engine::Routine synchronise();
};
