/*
 * Stores a value with the unscaled time of its setting and decides on reading whether it has
 * expired.
 */
#include "core/schedule/TimeValue.h"

#include "platform/engine/Reset.h"
#include "platform/engine/Time.h"

double TimeValue::_GPSAcc = 0;
// With -3 the window ends at time 0, so reads before the first SetGPSAcc give 100.
float TimeValue::_GPSAccTiming = -3.0f;

const engine::ResetHook TimeValue::resetHook_{"core.TimeValue", engine::ResetLayer::Core, [] { Reset(); }};

double TimeValue::GPSAcc() {
  return engine::time::unscaledTime() < _GPSAccTiming + 3.0 ? _GPSAcc : 100.0;
}

void TimeValue::SetGPSAcc(double value) {
  _GPSAcc = value;
  _GPSAccTiming = static_cast<float>(engine::time::unscaledTime());
}

void TimeValue::Reset() {
  _GPSAcc = 0;
  _GPSAccTiming = -3.0f;
}
