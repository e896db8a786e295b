#pragma once

// The SDK's sound ids, sent with "PLAY_SOUND" and mapped to audio keys by the HUD.
enum class Sound : int {
  DZP_OPEN = 100,
  DZP_START = 101,
  REWARD_RB_OPEN = 102,
  REWARD_RB_CLICK = 103,
  BUTTON_CLICK = 104,
  BUTTON_ERROR = 105,
  BUTTON_CLOSE = 106,
  BUTTON_START = 107,
  BUTTON_CONFIRM = 108,
  TIMES_ADD = 109,
};
