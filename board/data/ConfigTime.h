#pragma once

// Per-kind clearing times of the board in seconds (0 in a new asset).
class ConfigTime {
 public:
  float normal_elementTime = 0;
  float m_RocketMove = 0;
  float h_jiangeTime = 0;
  float H_V_elementTime = 0;
  float boom_elementTime = 0;
  float three_H_V_elementTime = 0;
  float double_boom_elementTime = 0;
  float raniBoom_elementTime = 0;
  float skill_Gather_together = 0;

  // The asset "ConfigTime", loaded on the first call (not retried); never null: a missing, empty or damaged asset
  // gives the defaults above with one error line, and a damaged field keeps its default. After resetForTest (and
  // an engine reset) the next call reads the asset again; a text that read cleanly before gives that value back.
  static const ConfigTime* i();
  static void resetForTest();
};
