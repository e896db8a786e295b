/*
 * Keeps the player's identity in one lazily made instance and reconciles it with the server. New
 * profiles pass through setUserInfo(): the text is stored, _parse() reads it back into the fields,
 * and a push may follow. SyncUserInfo() pulls first, then either adopts the data of a known player
 * or names a new one and pushes that name.
 */
#include "sdk/profile/UserInfo.h"

#include <memory>

#include "platform/engine/Reset.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/net/ProtocolHooks.h"
#include "sdk/profile/SyncData.h"
#include "sdk/profile/SyncReply.h"
#include "sdk/storage/Storage.h"

namespace {

std::unique_ptr<UserInfo>& instance() {
  static std::unique_ptr<UserInfo> ins;
  return ins;
}

const engine::ResetHook resetUserInfo{"sdk.UserInfo", engine::ResetLayer::Sdk, [] { instance().reset(); }};

}  // namespace

UserInfo::UserInfo() = default;

UserInfo& UserInfo::ins() {
  auto& ins = instance();
  if (!ins) {
    // Set before _parse() runs, because the risk callback started there looks the instance up
    // through this pointer.
    ins.reset(new UserInfo());
    ins->_parse();
  }
  return *ins;
}

const std::string& UserInfo::userID() {
  if (userId_.empty()) userId_ = sdk::installUserId();
  return userId_;
}

const std::string& UserInfo::userName() {
  // The default is written into the field, so later pushes send it as the name.
  if (userName_.empty()) userName_ = "My self";
  return userName_;
}

void UserInfo::_parse() {
  std::optional<Storage::Object> stored = Storage::getObject("ZR_USER_INFO");
  if (!stored || !stored->is_object()) {
    CommFun::Log("没读到用户信息!");
    return;
  }
  auto take = [&](const char* key, std::string& field) {
    auto it = stored->find(key);
    // A key that is missing or not a text leaves the field as it was: parsing {"userName":"Me"}
    // keeps an id loaded earlier.
    if (it != stored->end() && it->is_string()) field = it->get<std::string>();
  };
  take("userName", userName_);
  take("openID", kivuID);
  take("unionID", unionID);
  take("userIcon", userIcon);
  CommFun::Log("解析用户信息成功: kivuID:" + kivuID);
  if (!IsHightRisk && !kivuID.empty()) {
    CommFun::requestRisk(kivuID, userID(), [](bool high) {
      // The instance is looked up again, since a reset may have destroyed it before the answer.
      // The "or" keeps a high risk once set.
      if (instance()) instance()->IsHightRisk = instance()->IsHightRisk || high;
    });
  }
}

void UserInfo::setUserInfo(const std::string& profileText, bool apple, std::function<void(const Json*)> callback,
                           bool push) {
  IsAppleLogin = apple;
  Storage::setObject("ZR_USER_INFO", std::string_view(profileText));
  _parse();
  if (push) {
    // Comes after _parse(), because the push body is built from the fields that it fills.
    if (SyncData* sync = QuorbisSDK::syncData()) sync->post(std::move(callback), SyncData::Profile);
  }
}

void UserInfo::SyncUserInfo() {
  SyncData* sync = QuorbisSDK::syncData();
  if (!sync) {
    CommFun::OnError(10007, "SyncUserInfo: no sync module");
    return;
  }
  sync->get([](const Json* reply) {
    if (!reply) return;
    std::string why;
    std::optional<sdk::profile::SyncPull> pull = sdk::profile::readSyncPull(*reply, &why);
    if (!pull) {
      CommFun::LogErr("同步用户信息: " + why);
      return;
    }
    UserInfo& user = ins();
    // Only fills a gap: an "IC" already stored wins over the server's.
    if (!pull->ic.empty() && Storage::getString("IC", "").empty()) Storage::setString("IC", pull->ic);
    if (pull->known) {
      Storage::setInt("MAX_LEVEL", pull->level);
      if (!pull->kivuId.empty()) {
        CommFun::Log("同步用户信息 : kivuID:" + pull->kivuId);
        const Json profile{{"openID", pull->kivuId}, {"userIcon", pull->head}, {"userName", pull->name}};
        // No push here, as these values have just come from the server.
        user.setUserInfo(profile.dump(), false, {}, false);
        QuorbisSDK::InitStepData();
        // The value is in whole seconds, as readSyncPull() has already divided it by 1000.
        if (pull->regTimeSeconds) Storage::setInt("REMOTE_REG_TIME_MS", *pull->regTimeSeconds);
      }
      QuorbisSDK::onUserDataUpdate();
      return;
    }
    CommFun::Log("给他搞个名字!");
    CommFun::GetRandomNickName([](std::optional<std::string> nick) {
      if (!nick) {
        QuorbisSDK::SubmitEvent("syn_nickname_rsp_err");
        nick = "Me";
      }
      CommFun::Log("名字:" + *nick);
      UserInfo& named = ins();
      named.setUserName(*nick);
      // The update notice waits for the push to end and also comes when the push fails, since
      // post() then calls back with nullptr.
      named.setUserInfo(
          Json{{"userName", *nick}}.dump(), false, [](const Json*) { QuorbisSDK::onUserDataUpdate(); }, true);
    });
  });
}
