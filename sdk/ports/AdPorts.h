#pragma once

#include <functional>
#include <optional>
#include <string>

// What the SDK calls of the ad layer, built above it. Each front may be absent (nullptr).
namespace sdk::ports {

// Ad kinds; the name travels as "adType" in ad reports.
enum class AD_TYPE : int { VIDEO = 0, BANNER = 1, SPLASH = 2, NATIVE = 3, INTERSTITIAL = 4 };
// The kind's name as reports carry it ("VIDEO", ...).
inline const char* adTypeName(AD_TYPE type) {
  switch (type) {
    case AD_TYPE::VIDEO:
      return "VIDEO";
    case AD_TYPE::BANNER:
      return "BANNER";
    case AD_TYPE::SPLASH:
      return "SPLASH";
    case AD_TYPE::NATIVE:
      return "NATIVE";
    case AD_TYPE::INTERSTITIAL:
      return "INTERSTITIAL";
  }
  return "";
}
// The network of the rewarded video (configuration "ADType").
enum class ADType : int { Applovin = 1, ADMob = 2 };
// Rewarded-video placements; the name is stored under "RWAD_LP" at every request. (NULL is a macro, so the
// first one is spelled NULL_.)
enum class AD_FROM : int {
  NULL_ = 10000,
  ST_TX = 10001,
  CLOSE_RB = 10002,
  MORE_GAME = 10003,
  GUOG_ENTER = 10004,
  GUOG_TX = 10005,
  HOURLY_ENTER = 10006,
  HOURLY_TX = 10007,
  RBB_TASK_0 = 10008,
  RBB_TASK_1 = 10009,
  RBB_TX = 10010,
  RB_DOUBLE_REWARD = 10011,
  ZP_START = 10012,
  ZP_START2 = 10013,
  ZP_START3 = 10014,
  ZP_START4 = 10015,
  ZP_START5 = 10016,
  SIGN_TASK = 10017,
  SIGN_RBB = 10018,
  SIGN_TX = 10019,
  GAME_ADD_STEP = 10020,
  GAME_FREE_STEP = 10021,
  GAME_ADD_PROP = 10022,
  SURPRISE_ENTER = 10023,
  SURPRISE_START = 10024,
  HOURLY_ADD_CT = 10025,
  SUPRICEBOX_ADD_CT = 10026,
  DDHB = 10027,
  GAME_DOUBLE_GOLD = 10028,
  SHOP_GET_BOX_OR_GOLD = 10029,
  DRESS_SHOP_GET = 10030,
  TASK_TX = 10031,
};
// The placement's name as stored and sent ("NULL" for NULL_); empty for a value outside the table.
std::string nameOf(AD_FROM from);

// The rewarded-video pool.
class RewardVideo {
 public:
  virtual ~RewardVideo() = default;
  // Starts loading one video (resId none: the default unit) and calls onLoaded when the load reports back.
  virtual void Load(const std::optional<std::string>& resId, std::function<void()> onLoaded) = 0;
  virtual bool IsReady() const = 0;
};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual void show() = 0;
};

class Banner {
 public:
  virtual ~Banner() = default;
  virtual void show() = 0;
  virtual void hide() = 0;
};

class NativeAd {
 public:
  virtual ~NativeAd() = default;
  virtual void show() = 0;       // the normal slot
  virtual void showShort() = 0;  // the short slot
  virtual void HideAll() = 0;
  virtual void OnUpdate() = 0;  // the facade's frame
};

// The ad manager.
class Ad {
 public:
  virtual ~Ad() = default;
  // Starts the chosen ad service once; creates the fronts.
  virtual void init() = 0;
  virtual void preLoadAds() = 0;
  // The single rewarded-video entry: cb(true) when the video earned its reward, cb(false) when it was refused
  // or closed early. id none: the default placement id.
  virtual void ShowRewardVideo(const std::optional<std::string>& id, AD_FROM from, std::function<void(bool)> cb,
                               bool isNotSkipVideoAds) = 0;
  virtual bool IsRewardVideoReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual ADType Type() const = 0;
  // The ad network's inspector (the developer grid).
  virtual void OpenAdInspector() = 0;

  virtual RewardVideo* rewardVideo() = 0;
  virtual Interstitial* interstitial() = 0;
  virtual Banner* banner() = 0;
  virtual NativeAd* nativeAd() = 0;
};

}  // namespace sdk::ports
