#pragma once

#include <vector>

// One key of an animation curve: time, value and the tangents on either side.
struct ConfigCurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};
using ConfigCurveKeys = std::vector<ConfigCurveKey>;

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

  // The asset "ConfigCurve", loaded on the first call; nothing when it is missing (not retried).
  static const ConfigCurve* i();
  static void resetForTest();
};
