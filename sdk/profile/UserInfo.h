#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The player's profile on the device: ids, nickname, avatar, account ids, stored as JSON text under
// "ZR_USER_INFO" ("userName", "openID", "unionID", "userIcon"). One instance, parsed from the store on first
// use; engine::reset() forgets it. Main thread only.
class UserInfo {
 public:
  using Json = nlohmann::ordered_json;

  static UserInfo& ins();

  // The device user id: the lower-case MD5 of this installation's analytics id, sent as "id" and "UserId".
  const std::string& userID();
  const std::string& Ht_UID() { return userID(); }
  // The nickname; "My self" (stored in the field) when there is none.
  const std::string& userName();
  void setUserName(std::string name) { userName_ = std::move(name); }

  std::string kivuID, unionID, userIcon;
  bool IsAppleLogin = false;
  bool IsHightRisk = false;

  // Re-reads the stored profile; keys absent from it leave their field as it was.
  void _parse();
  // Stores the profile text, parses it, and when push is set sends it (SyncData kind 0) with the callback.
  void setUserInfo(const std::string& profileText, bool apple, std::function<void(const Json*)> callback, bool push);

  // The start-up pull: a known player gets the server's copy, a new one a suggested nickname, then a push.
  void SyncUserInfo();

 private:
  UserInfo();
  std::string userId_, userName_;
};
