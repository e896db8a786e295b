#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class SceneObject;
}

// What the SDK calls of the invitation, rank, shop and promotion features, built above it.
namespace sdk::ports {

// The player-account layer.
class Kivu {
 public:
  virtual ~Kivu() = default;
  virtual void Init() = 0;
  // callback(status, data); the stand-in answers status 0 and no data at once.
  virtual void GetUserInfo(std::function<void(int status, const std::optional<std::string>& data)> callback,
                           bool apple) = 0;
  virtual void CancelAuthorize(std::function<void()> callback) = 0;
  // Shares the invitation link; the result comes through the main-thread queue.
  virtual void shareAppToFriend(std::function<void(int)> callback) = 0;
};

struct ApprenticeData {
  double invitBalance = 0;  // yuan
  nlohmann::ordered_json reply;
};
struct InvitChildrenData {
  nlohmann::ordered_json reply;
};
struct ParentInviteCodeData {
  nlohmann::ordered_json reply;
};

// The answers of "invit_tx", one callback per command.
struct ApprenticeCallbacks {
  std::function<void(const ApprenticeData&)> onCompleteQueryInvitRewards;
  std::function<void(const InvitChildrenData&)> onCompleteQueryInvitChildren;
  std::function<void(const ParentInviteCodeData&, int)> onCompleteSetParentInviteCode;
};

class Apprentice {
 public:
  virtual ~Apprentice() = default;
  // Sends "invit_tx" with the command and answers the callback of that command.
  virtual void exe(const std::string& command, const std::string& queryId, const std::string& parentCode,
                   ApprenticeCallbacks callbacks) = 0;
};

struct RankData {
  int DayMyRank = 999;
  int MainMyRank = 999;
};

// One promoted game of the configuration list "PushGamesNew".
struct PushGameItem {
  std::string Name, EnName, AppId, WxAppId, AppStoreId, AndroidPackage, IosPackage, AndroidUrl, GoogleUrl, IosUrl,
      OfficialUrl, Icon, BannerPic, InternalIcon, Des;
  int IsShow = 1, Sort = 0, DurationTime = 30, Weight = 0, IsCKInstall = 0;
};

// Dress-up catalogue of the app configuration.
struct DressShopBodyInfo {
  std::string name;  // skin name inside the skeleton
  int eType = 0;     // price kind (EShopType)
  int price = 0;
  std::string imgUnLock, imgLock;
};
struct DressShopCatInfo {
  std::string name;
  int level = 0;
  int backgroup_index = -1;
  std::string spine;
  std::vector<float> localPos, localPosPrefab;
  std::vector<DressShopBodyInfo> bodys;
};
struct DressShopItemInfo {
  std::vector<DressShopCatInfo> AllCat;
};

// The cross-promotion manager, banner and panels, and the shop pages.
class Promotion {
 public:
  virtual ~Promotion() = default;
  // PushGameMgr: made (and Init run) by the facade's pre-initialisation.
  virtual void PushGameMgrInit() = 0;
  // A promoted game from one object of "PushGamesNew" (starts its picture downloads); none when not built.
  virtual std::shared_ptr<PushGameItem> PushGameItemFrom(const nlohmann::ordered_json& item) = 0;
  // PushGamesCompt.Ins: whether the banner exists, and its Show and Hide.
  virtual bool PushGamesBannerExists() const = 0;
  virtual void PushGamesBannerShow() = 0;
  virtual void PushGamesBannerHide() = 0;
  // "PushInternal": PushInternalCompt.initData.
  virtual void PushInternalInitData(engine::SceneObject& panel, const PushGameItem& item) = 0;
  // "ShopNewPanel": ShopNewComp.InitDiamond and InitGold.
  virtual void ShopNewInitDiamond(engine::SceneObject& panel) = 0;
  virtual void ShopNewInitGold(engine::SceneObject& panel) = 0;
};

}  // namespace sdk::ports
