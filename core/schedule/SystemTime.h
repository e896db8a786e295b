#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reset.h"

// A run clock on unscaled time that can be set to an outside time stamp.
class SystemTime : public engine::Component {
 public:
  static SystemTime* Instance();

  static double time() { return m_time; }
  static void setTime(double value);
  // The stamp last set plus the whole seconds of unscaled time since the start of the run.
  static int TrueTime();
  static bool isApplyInfo() { return m_isApplyInfo; }

  void start() override;
  void update() override;

 private:
  // Back to the state of a new run; run by engine::reset().
  static void Reset();
  static const engine::ResetHook resetHook_;
  static double m_time;
  static engine::Handle<SystemTime> _instance;
  static bool m_isApplyInfo;
  static int m_timestamp;
};
