#include "sdk/lang/ELanguageSets.h"

#include <array>
#include <vector>

namespace {

const std::vector<std::string_view>& sdkNames() {
  static const std::vector<std::string_view> names{
#define SDK_KEY(k) #k,
#define SDK_LIST(k) #k,
#include "sdk/lang/LanguageKeys.def"
  };
  return names;
}

constexpr std::array<std::string_view, 56> kPombra1{"MAIN_AGE_TIPS",    "MAIN_START",       "MAIN_LOADING",
                                                    "MAIN_TIP1",        "MAIN_TIP2",        "MAIN_TIP3",
                                                    "MAIN_TIP4",        "MAIN_TIP5",        "MAIN_WX_LOGIN",
                                                    "MAIN_APPLE_LOGIN", "MAIN_GUEST_LOGIN", "MAIN_HEALTH_GAME_ADVICE",
                                                    "GAME_STEP",        "GAME_LEVEL",       "GAME_JUMP",
                                                    "GAME_FLYBAG",      "GAME_SIGN",        "GAME_ZHUANPAN",
                                                    "GAME_MIAOSHA",     "GAME_SHOUTU",      "GAME_QIANGTI",
                                                    "NEEDPLANE_TITLE",  "NEEDPLANE_FREE",   "NEEDPLANE_EXTRA",
                                                    "SETTING_TITLE",    "SETTING_RESTART",  "SETTING_UPDATE_VERSION",
                                                    "DEAD_TITLE",       "DEAD_ADD_STEP",    "DEAD_RELIFE",
                                                    "FAIL_TITLE",       "FAIL_RECHALLENGE", "WIN_TITLE",
                                                    "WIN_RESTART",      "WIN_SHARE",        "WIN_NEXTLEVEL",
                                                    "WIN_SCORE",        "YINSI_TITLE",      "YINSI_CONTRENT",
                                                    "YINSI_AGREE",      "YINSI_DISAGREE",   "YINSI_CONFIRM",
                                                    "TOAST_TIPS1",      "TOAST_TIPS2",      "TOAST_TIPS3",
                                                    "TOAST_TIPS4",      "TOAST_TIPS5",      "GUIDE_TIPS1",
                                                    "PROP_TIPS1",       "PROP_TIPS2",       "GAME_SHOP",
                                                    "WIN_DOUBLE_GET",   "BUYPROPS_TITLE",   "TITLE_CBJL",
                                                    "Reward",           "Shop_Tips15"};

}  // namespace

std::optional<std::string_view> enumName(ESDKLanguage member) {
  const int index = static_cast<int>(member) - 1000;
  if (index < 0 || static_cast<std::size_t>(index) >= sdkNames().size()) return std::nullopt;
  return sdkNames()[static_cast<std::size_t>(index)];
}

std::optional<std::string_view> enumName(ELang_Pombra1 member) {
  const int index = static_cast<int>(member) - 1;
  if (index < 0 || static_cast<std::size_t>(index) >= kPombra1.size()) return std::nullopt;
  return kPombra1[static_cast<std::size_t>(index)];
}

std::optional<ESDKLanguage> eSDKLanguageByName(std::string_view name) {
  for (std::size_t i = 0; i < sdkNames().size(); ++i)
    if (sdkNames()[i] == name) return static_cast<ESDKLanguage>(1000 + static_cast<int>(i));
  return std::nullopt;
}

std::optional<ELang_Pombra1> eLangPombra1ByName(std::string_view name) {
  for (std::size_t i = 0; i < kPombra1.size(); ++i)
    if (kPombra1[i] == name) return static_cast<ELang_Pombra1>(1 + static_cast<int>(i));
  return std::nullopt;
}
