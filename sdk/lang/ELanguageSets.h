#pragma once

#include <optional>
#include <string_view>

// The key sets that templates store in their text binders. A member's name is the Language key it binds.

// The SDK's keys: HB = 1000 up to end = 1203, in table order.
enum class ESDKLanguage : int {
  _first_ = 999,
#define SDK_KEY(k) k,
#define SDK_LIST(k) k,
#include "sdk/lang/LanguageKeys.def"
};

// This app's game-screen keys, 1 to 56 (`Reward` names no Language key).
enum class ELang_Pombra1 : int {
  MAIN_AGE_TIPS = 1,
  MAIN_START,
  MAIN_LOADING,
  MAIN_TIP1,
  MAIN_TIP2,
  MAIN_TIP3,
  MAIN_TIP4,
  MAIN_TIP5,
  MAIN_WX_LOGIN,
  MAIN_APPLE_LOGIN,
  MAIN_GUEST_LOGIN,
  MAIN_HEALTH_GAME_ADVICE,
  GAME_STEP,
  GAME_LEVEL,
  GAME_JUMP,
  GAME_FLYBAG,
  GAME_SIGN,
  GAME_ZHUANPAN,
  GAME_MIAOSHA,
  GAME_SHOUTU,
  GAME_QIANGTI,
  NEEDPLANE_TITLE,
  NEEDPLANE_FREE,
  NEEDPLANE_EXTRA,
  SETTING_TITLE,
  SETTING_RESTART,
  SETTING_UPDATE_VERSION,
  DEAD_TITLE,
  DEAD_ADD_STEP,
  DEAD_RELIFE,
  FAIL_TITLE,
  FAIL_RECHALLENGE,
  WIN_TITLE,
  WIN_RESTART,
  WIN_SHARE,
  WIN_NEXTLEVEL,
  WIN_SCORE,
  YINSI_TITLE,
  YINSI_CONTRENT,
  YINSI_AGREE,
  YINSI_DISAGREE,
  YINSI_CONFIRM,
  TOAST_TIPS1,
  TOAST_TIPS2,
  TOAST_TIPS3,
  TOAST_TIPS4,
  TOAST_TIPS5,
  GUIDE_TIPS1,
  PROP_TIPS1,
  PROP_TIPS2,
  GAME_SHOP,
  WIN_DOUBLE_GET,
  BUYPROPS_TITLE,
  TITLE_CBJL,
  Reward,
  Shop_Tips15,
};

// The member's name; none for a value that is no member.
std::optional<std::string_view> enumName(ESDKLanguage member);
std::optional<std::string_view> enumName(ELang_Pombra1 member);
// The member of that name (templates may store names instead of numbers).
std::optional<ESDKLanguage> eSDKLanguageByName(std::string_view name);
std::optional<ELang_Pombra1> eLangPombra1ByName(std::string_view name);
