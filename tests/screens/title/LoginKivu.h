#pragma once

#include "sdk/ports/SocialPorts.h"

// A social-login port whose logins answer with the status set (non-zero: the login failed), counting them.
class LoginKivu final : public sdk::ports::Kivu {
 public:
  int status = 1;
  int logins = 0;
  bool lastWasApple = false;

  void Init() override {}
  void GetUserInfo(std::function<void(int, const std::optional<std::string>&)> callback, bool apple) override {
    ++logins;
    lastWasApple = apple;
    if (callback) callback(status, std::nullopt);
  }
  void CancelAuthorize(std::function<void()> callback) override {
    if (callback) callback();
  }
  void shareAppToFriend(std::function<void(int)> callback) override {
    if (callback) callback(0);
  }
};
