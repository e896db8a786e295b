#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/ports/SocialPorts.h"

namespace engine {
class SceneObject;
}

// The SDK's shared state of the run and the gates that decide whether something may appear now: an
// interstitial, the cross-promotion banner or insert, a notice, the surprise box and envelope, the
// on-the-hour withdrawal. The gates read the configuration store (sdk::config::currentConfig(); none: every
// gate answers false or none) and stored values; nothing is persisted here. All static; main thread only;
// engine::reset() restores the initial values.
class RuntimeData {
 public:
  RuntimeData() = delete;

  static bool IsOpenFreeModel;
  static bool IsSafeCtrlUpdate;
  static bool IsAutoPopSignView;
  static bool IsAutoStartRoulette;
  static std::string CurrentIpAddress;
  static std::string RedBagBtnPath;
  static std::string QuorbisRootPath;
  static std::string SpecifiedUID;
  static std::string CurrentLoadABName;
  static float CurrentRootScale;
  static int CurrentShowPushAdsIndex;
  static int NeedOpenBalanceId;
  // "PushLimitADCT" and "InterstitialAdsOpt", taken at the first use that finds them non-empty, then kept for
  // the run.
  static std::optional<std::vector<std::string>> PushGameLimit;
  static std::optional<std::vector<std::string>> InterstitialLimit;
  // The weight total of the promoted games of the last pick.
  static int TotalPushGameWeight;
  static bool IsDownloadingApp;
  static std::optional<sdk::ports::PushGameItem> DownLoadData;
  static int TotalNoWatchVideo;
  // Text objects bound to language templates: name to [template, value].
  static std::map<std::string, std::vector<std::string>> LangTable;

  // [minimum level, minimum count of video-less level rewards, continue flag] of "InterstitialAdsOpt": the
  // interstitial switch on, the stored "MAX_LEVEL" at least the level and TotalNoWatchVideo at least the
  // count. A list of fewer than three entries allows none.
  static bool IsCanShowInterstitial();
  static bool IsInterstitialContin();
  // "IsOpenPushGame" on, a non-empty list of promoted games, and the stored "SHOW_AD_CT" at least entry 0
  // (banner) or the given entry (insert) of "PushLimitADCT".
  static bool IsCanShowPushBanner();
  static bool IsCanShowPushInsert(int index);
  // A promoted game drawn by weight: a draw in [0, total - 1] over the current list's weights (negative
  // weights count 0); none without a list or with a total of 0.
  static std::optional<sdk::ports::PushGameItem> GetPushDataFromWeight();
  static bool IsShowNotify();
  // More than 3 days since the first start, or more than 2 surprise draws in the facade's step-state record.
  static bool IsSurpriseRedBagTimeOut();
  // The stored entry time's calendar date is the server's date or the day before it (local dates, across
  // month and year ends); otherwise the stored time is removed and the answer is false.
  static bool IsSurpriseBoxCanEnter();
  static bool IsHourlyCanEnter();
  // The first ladder task not yet taken, or none.
  static std::optional<std::vector<std::string>> GetFirstStepTask();

  // The weighted walk itself: the first game at which the running sum of weights exceeds the draw.
  static std::optional<sdk::ports::PushGameItem> pickByWeight(const std::vector<sdk::ports::PushGameItem>& games,
                                                              int draw);
  // Whether two local calendar dates (yyyymmdd numbers) are the same day or the second is the next day.
  static bool isSameOrNextDay(int firstYmd, int secondYmd);
};
