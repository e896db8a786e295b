/*
 * Keeps a stamp in two forms: one that update() moves on by each frame's unscaled delta, and a
 * whole-second one that stays fixed and has the engine's unscaled time added when read. setTime()
 * sets both.
 */
#include "core/schedule/SystemTime.h"

#include "platform/engine/Reset.h"
#include "platform/engine/Time.h"

double SystemTime::m_time = 0;
engine::Handle<SystemTime> SystemTime::_instance;
bool SystemTime::m_isApplyInfo = false;
int SystemTime::m_timestamp = 0;

const engine::ResetHook SystemTime::resetHook_{"core.SystemTime", engine::ResetLayer::Core, [] { Reset(); }};

SystemTime* SystemTime::Instance() {
  return _instance.get();
}

void SystemTime::setTime(double value) {
  m_isApplyInfo = true;
  m_time = value;
  // The cast cuts off the fraction: 1000.9 is stored as 1000.
  m_timestamp = static_cast<int>(value);
}

int SystemTime::TrueTime() {
  return m_timestamp + static_cast<int>(engine::time::unscaledTime());
}

void SystemTime::Reset() {
  m_time = 0;
  _instance.reset();
  m_isApplyInfo = false;
  m_timestamp = 0;
}

void SystemTime::start() {
  _instance = this;
}

void SystemTime::update() {
  m_time += engine::time::unscaledDeltaTime();
}
