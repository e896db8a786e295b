#pragma once

#include <any>
#include <optional>

#include "core/schedule/DelayDelegates.h"
#include "platform/motion/Curve.h"

// A timed, per-frame, unscaled or indexed entry of the scheduler; which fields matter depends on the table.
struct LoopFunction {
  float m_cycle = 0;  // timed: period; per-frame: calls left (-1 endless); unscaled one-shot: seconds left
  float m_index = 0;  // timed: seconds until the next call
  DelayDelegates::VoidDelegate fun;
  DelayDelegates::Owner m_obj;
  int m_timer = -1;  // timed: calls left; below 1 endless
  DelayDelegates::VoidDelegate m_callback;
  DelayDelegates::ObjectDelegate m_objectCallbacl;
  std::any m_parameter;
  int LoopIndex = 0;
  DelayDelegates::IntDelegate Intfun;
};

// A debounced one-shot: called once the game time reaches InvokeTime.
struct InfiniteDelayFunction {
  DelayDelegates::VoidDelegate fun;
  double InvokeTime = 0;
  DelayDelegates::Owner m_obj;
};

// A value driven from value0 to value1 over duration seconds, or (delta records) the per-frame change of a
// progress from 0 to 1.
struct ProgressFunction {
  DelayDelegates::FloatDelegate fun;
  DelayDelegates::VoidDelegate endfun;
  DelayDelegates::Owner m_obj;
  float value0 = 0;
  float value1 = 1;
  float duration = 0;
  double time = 0;     // scaled game time at creation
  double endtime = 0;  // time + duration
  float delta = 1;     // value1 - value0
  bool isloop = false;
  bool isIgnoreTime = false;
  std::optional<motion::Curve> curve;
  bool isCurve = false;
  float Progress = 0;  // the shaped fraction handed out last (delta records)

  double unscaledStart = 0;  // unscaled time at creation (or at the start of the current loop)
};
