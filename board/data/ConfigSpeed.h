#pragma once

// Times of the board's animations in seconds; a field the asset does not set keeps its default.
class ConfigSpeed {
 public:
  float dropOneGridTime = 0;
  float rainBoomTime = 1;
  float rainBoomStopTime = 1;
  float rainBoomJiangeTime = 0.05f;
  float boomIntervalElimateTime = 0.05f;
  float doubleRainElimateTime = 0.5f;
  float raniSkillCreateElimateTime = 0.5f;
  float boardShakeTime = 1;
  float doubleRainShakeTime = 0;
  float DoubleRainJiangeTime = 0.1f;
  float chuiziTime = 1;
  float doubleShakeTime = 0.5f;
  float skillCreateTime = 0.1f;
  float settlementTime = 0.1f;
  float settlementShootTime = 0.1f;
  float boomElimateTime = 0.2f;
  float rocketBoomTime = 1;
  float doubleBoomTime = 0.5f;

  // The asset "ConfigSpeed", loaded on the first call (not retried); never null: a missing, empty or damaged asset
  // gives the defaults above with one error line, and a damaged field keeps its default. After resetForTest (and
  // an engine reset) the next call reads the asset again; a text that read cleanly before gives that value back.
  static const ConfigSpeed* i();
  static void resetForTest();
};
