#pragma once

#include "platform/engine/Reset.h"

// A short-lived value: it reads as set for 3 seconds of unscaled time, then as 100.
class TimeValue {
 public:
  TimeValue() = delete;

  static double GPSAcc();
  static void SetGPSAcc(double value);

 private:
  // Back to the state of a new run; run by engine::reset().
  static void Reset();
  static const engine::ResetHook resetHook_;
  static double _GPSAcc;
  static float _GPSAccTiming;
};
