#pragma once

#include <memory>

class vp_Timer;

// The play-time rules, once started, check every second and never stop by themselves: an unverified player
// (not IsVerified, or no verified record) counts seconds into "ADDCTIONTIME" and gets the unverified prompt
// once the total reaches an hour, again each time it closes; a verified minor (CommFun::IsAdult false for the
// record's "idcard") may play only in the hour of sdk/rules/PlayTime.h and gets the minors' prompt outside it;
// an adult has no limits. The prompt is RuleHooks::showAntiAddiction; its closing re-enters the step without
// counting. Nothing in the game starts the rules. Destroying the instance stops its timer. Main thread only.
class AntiAddiction {
 public:
  AntiAddiction();
  ~AntiAddiction();
  AntiAddiction(const AntiAddiction&) = delete;
  AntiAddiction& operator=(const AntiAddiction&) = delete;

  // With the configuration's IsOpenAntiAddiction on: the first step, not counting.
  void _execAntiAddiction();
  // One step; count: this second of play is counted.
  void _execAntiAddictionStep(bool count);

 private:
  void next(bool count, float delay);
  void prompt(bool minor);

  std::shared_ptr<vp_Timer> timer_;
  std::shared_ptr<AntiAddiction*> self_;
};
