/*
 * Gives the template and button names and the HUD's type and title numbers fixed spellings. The
 * strings are lookup keys: a panel name ends up as the last part of a template path in
 * LoadMgr::GetPrefabByName, so it must match the template's file name exactly. kOpenedPanels
 * repeats its names as literals instead of using the PanelDefined constants, so a renamed panel
 * must be changed in both places. Its size is written out as 26: an extra name would not compile,
 * while a removed one would leave an empty entry at the end unless the size is lowered too.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/engine/Component.h"

// The panel and button names and the title keys of the SDK's templates.
struct PanelDefined {
  static constexpr const char* RoulettePanel = "RoulettePanel";
  static constexpr const char* AgeTipPanel = "AgeTipPanel";
  static constexpr const char* ApprenticePanel = "ApprenticePanel";
  static constexpr const char* SignInPanel = "SignInPanel";
  // The value carries a "Panel" ending that the constant's name lacks; the same holds for
  // GuogKillEnter, SurpriseBox and TxOK. Use the constant's value, not its identifier, when
  // looking for a template.
  static constexpr const char* GuogKill = "GuogKillPanel";
  static constexpr const char* GuogKillEnter = "GuogKillEnterPanel";
  static constexpr const char* GuogKillTxPanel = "GuogKillTxPanel";
  static constexpr const char* RedBagBalancePanel = "RedBagBalancePanel";
  static constexpr const char* RedBagBalanceNewPanel = "RedBagBalanceNewPanel";
  static constexpr const char* CloseRedBagPanel = "CloseRedBagPanel";
  static constexpr const char* RewardRedBagPanel = "RewardRedBagPanel";
  static constexpr const char* HourlyKillPanel = "HourlyKillPanel";
  static constexpr const char* HourlyKillEnterPanel = "HourlyKillEnterPanel";
  static constexpr const char* SurpriseBox = "SurpriseBoxPanel";
  static constexpr const char* TxOK = "TxOKPanel";
  // LoadMgr::PreLoadDialogWin() spells this name and "ToastTip" as literals, so a change here does
  // not reach it.
  static constexpr const char* PromptPanel = "PromptPanel";
  static constexpr const char* StepHelpPanel = "StepHelpPanel";
  static constexpr const char* ScanCodePanel = "ScanCodePanel";
  static constexpr const char* ApprenticeTxPanel = "ApprenticeTxPanel";
  // Preloaded by LoadMgr together with PromptPanel, but not listed in kOpenedPanels.
  static constexpr const char* ToastTip = "ToastTip";
  static constexpr const char* MulRedBagAni = "MulRedBagAni";
  static constexpr const char* ReceivePropAni = "ReceivePropAni";
  static constexpr const char* StepCountPanel = "StepCountPanel";
  static constexpr const char* WxTipPanel = "WxTipPanel";
  static constexpr const char* VerifiedPanel = "VerifiedPanel";
  static constexpr const char* GMPanel = "GMPanel";
  static constexpr const char* ShopPanel = "ShopPanel";
  static constexpr const char* ShopDiamondPanel = "ShopDiamondPanel";
  static constexpr const char* ShopGoldPanel = "ShopGoldPanel";
  static constexpr const char* ShopNewPanel = "ShopNewPanel";
  static constexpr const char* DressShopPanel = "DressShopPanel";
  static constexpr const char* PushInternal = "PushInternal";
  static constexpr const char* NotifyPanel = "NotifyPanel";
  static constexpr const char* CQGPanel = "CQGPanel";
  static constexpr const char* YSPanel = "YSPanel";
  static constexpr const char* ApprenticeDetailPanel = "ApprenticeDetailPanel";
  static constexpr const char* YestodayRewardPanel = "YestodayRewardPanel";
  static constexpr const char* MyRankRewardPanel = "MyRankRewardPanel";
  static constexpr const char* BaishiShoutuPanel = "BaishiShoutuPanel";
  static constexpr const char* WxSTSharePanel = "WxSTSharePanel";
  static constexpr const char* BSSharePanel = "BSSharePanel";
  static constexpr const char* EnterPanel = "EnterPanel";
};

// The panels the system opens by name (each needs a template in both bundles).
inline constexpr std::array<std::string_view, 26> kOpenedPanels{
    "PromptPanel",      "RewardRedBagPanel",    "CloseRedBagPanel",   "RoulettePanel",     "SignInPanel",
    "SurpriseBoxPanel", "HourlyKillEnterPanel", "HourlyKillPanel",    "GuogKillPanel",     "GuogKillEnterPanel",
    "GuogKillTxPanel",  "StepHelpPanel",        "RedBagBalancePanel", "TxOKPanel",         "ShopNewPanel",
    "DressShopPanel",   "ApprenticePanel",      "ApprenticeTxPanel",  "MyRankRewardPanel", "ScanCodePanel",
    "PushInternal",     "AgeTipPanel",          "WxTipPanel",         "VerifiedPanel",     "NotifyPanel",
    "GMPanel"};

// Unlike in PanelDefined, every value here equals its constant's name.
struct BtnDefined {
  static constexpr const char* JitterBtn = "JitterBtn";
  static constexpr const char* SurpriseBtn = "SurpriseBtn";
  static constexpr const char* HelpBtn = "HelpBtn";
  static constexpr const char* RedBagBtn = "RedBagBtn";
  static constexpr const char* CQGBtn = "CQGBtn";
  static constexpr const char* ShopBtn = "ShopBtn";
  static constexpr const char* DressShopBtn = "DressShopBtn";
};

// The feature type of the HUD's icons and titles.
enum class EIConType : int {
  // A value-initialized EIConType is None, so 0 can stand for no type. The numbers are written
  // out, so reordering the lines does not change them.
  None = 0,
  Miaosha = 1,
  Manghe = 2,
  Doudong = 3,
  Piaofu = 4,
  Jieti = 5,
  Qiandao = 6,
  Shoutu = 7,
  Guoguan = 8,
  XingfuZP = 9,
  ZhengdianSha = 10,
};

// Only the first number is written; the rest count up from it, so Shop_Tips1 is 1 and
// Verified_Tips1 is 24. A key inserted in the middle shifts all later ones, which matters wherever
// the numbers are stored; adding at the end keeps them.
enum class TitleLang : int {
  Sign_Tips1 = 0,
  Shop_Tips1,
  TITLE_APPRENTICE_TX,
  ST_TIPS8,
  SL_TITLE,
  TITLE_BAISHIST,
  TITLE_BAISHI_WX,
  TITLE_CQG,
  TITLE_2,
  TITLE_CBJL,
  TITLE_WxSTShare,
  PushInternal_Tips2,
  ScanCode_Tips1,
  BALANCE3,
  CloseRB_Tips1,
  ZHENGDIANSHA,
  HourlyKillEnter_Tips1,
  HourlyKill_Tips1,
  SurpriseBox_Tips1,
  Prompt_Tips1,
  GAME_SIGN,
  GAME_MIAOSHA,
  GAME_SHOUTU,
  GAME_QIANGTI,
  Verified_Tips1,
};

// A title component of the templates; nothing reads its key.
class TitleCompt final : public engine::Component {
 public:
  // The default is key 0, a real title: TitleLang has no empty value like EIConType::None, so an
  // unset component looks the same as one set to Sign_Tips1.
  TitleLang titleLang = TitleLang::Sign_Tips1;
};

// Holds the developer console's log list; nothing uses it.
class UIState final : public engine::Component {
 public:
  // A plain pointer that owns nothing and does not notice when the component it points to is
  // destroyed; null until assigned.
  engine::Component* logScroller = nullptr;
};
