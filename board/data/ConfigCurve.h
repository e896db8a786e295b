#pragma once

#include "platform/motion/Curve.h"

using ConfigCurveKeys = motion::Curve;

// Curves and speeds of the swap, the fall and the goal flight.
class ConfigCurve {
 public:
  ConfigCurveKeys m_exchangeZ;
  ConfigCurveKeys m_exchange;
  float exchageTime = 1;
  int exchageZ = -10;
  ConfigCurveKeys m_Drop;
  float dropStartSpeed = 0;
  float dropAddSpeed = 0;
  float dropmaxSpeed = 0;
  float collectSpeed = 0;
  float collectSpeedAcc = 0;
  float collectAngleSpeed = 0;
  ConfigCurveKeys m_collectScale;
  ConfigCurveKeys m_collectAlpha;
  ConfigCurveKeys m_RocketMove;

  // The asset "ConfigCurve", loaded on the first call (not retried); never null: a missing, empty or damaged asset
  // gives the defaults above with one error line, and a damaged field keeps its default. After resetForTest (and
  // an engine reset) the next call reads the asset again; a text that read cleanly before gives that value back.
  static const ConfigCurve* i();
  static void resetForTest();
};
