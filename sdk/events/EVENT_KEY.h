#pragma once

// The names of the SDK event bus's events, each equal to its own name.
struct EVENT_KEY {
  static constexpr const char* INIT_OVER = "INIT_OVER";
  static constexpr const char* SHOW_LOADINGVIEW = "SHOW_LOADINGVIEW";
  static constexpr const char* PLAY_SOUND = "PLAY_SOUND";
  static constexpr const char* SAFE_CTRL = "SAFE_CTRL";
  static constexpr const char* LEVEL_START = "LEVEL_START";
  static constexpr const char* UPDATE_DAILY_ADCT = "UPDATE_DAILY_ADCT";
  static constexpr const char* RB_ITEM_CLICK = "RB_ITEM_CLICK";
  static constexpr const char* UPDATE_RED_BALANCE = "UPDATE_RED_BALANCE";
  static constexpr const char* UPDATE_DIAMOND_BALANCE = "UPDATE_DIAMOND_BALANCE";
  static constexpr const char* UPDATE_GOLD_BALANCE = "UPDATE_GOLD_BALANCE";
  static constexpr const char* UPDATE_APPRENTICE_BALANCE = "UPDATE_APPRENTICE_BALANCE";
  static constexpr const char* UPDATE_APPRENTICE_LIST = "UPDATE_APPRENTICE_LIST";
  static constexpr const char* DZP_REWARDS_TO_GAME = "DZP_REWARDS_TO_GAME";
  static constexpr const char* CONFIG_UPDATE = "CONFIG_UPDATE";
  static constexpr const char* GAME_PRELOAD_COMPLETED = "GAME_PRELOAD_COMPLETED";
  static constexpr const char* HOURLY_TX_CLICK = "HOURLY_TX_CLICK";
  static constexpr const char* ON_PAUSE = "ON_PAUSE";
  static constexpr const char* ON_RESUME = "ON_RESUME";
  static constexpr const char* GM_ECPM_UPDATE = "GM_ECPM_UPDATE";
  static constexpr const char* ON_NEXT_GUIDE_LEVEL = "ON_NEXT_GUIDE_LEVEL";
  static constexpr const char* ON_JUMP_LEVEL = "ON_JUMP_LEVEL";
  static constexpr const char* ON_SET_LEVEL = "ON_SET_LEVEL";
  static constexpr const char* LV_UP = "LV_UP";
  static constexpr const char* UI_SHOW = "UI_SHOW";
  static constexpr const char* UI_HIDE = "UI_HIDE";
  static constexpr const char* CLEAR_PROP = "CLEAR_PROP";
  static constexpr const char* SHOW_NATIVE_AD = "SHOW_NATIVE_AD";
  static constexpr const char* TIMER_TRIGGER = "TIMER_TRIGGER";
  static constexpr const char* TX_SUC = "TX_SUC";
  static constexpr const char* APP_DOWNLOAD_PROGRESS = "APP_DOWNLOAD_PROGRESS";
  static constexpr const char* LANGUAGE_UPDATE = "LANGUAGE_UPDATE";
  static constexpr const char* DRESS_UPDATE = "DRESS_UPDATE";
  static constexpr const char* UPDATE_TASK_PROGRESS = "UPDATE_TASK_PROGRESS";
  static constexpr const char* GET_IDFA = "GET_IDFA";
};
