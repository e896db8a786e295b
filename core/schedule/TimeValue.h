#pragma once

// A short-lived value: it reads as set for 3 seconds of unscaled time, then as 100.
class TimeValue {
 public:
  TimeValue() = delete;

  static double GPSAcc();
  static void SetGPSAcc(double value);
  static void Reset();

 private:
  static double _GPSAcc;
  static float _GPSAccTiming;
};
