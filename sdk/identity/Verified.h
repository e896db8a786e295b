#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Routine.h"
#include "sdk/identity/VerifiedData.h"

// The identity check: one GET of the identity service through CommHttpCom (VerifiedMakeUrl builds and signs
// it) and the reading of its answer. One instance for the run (the facade's); one pending callback at a time:
// a new exe replaces the callback and drops the request still waiting, whose answer is never delivered.
//
// The answer reaches onComplete exactly once per request: a VerifiedData for a well-formed answer with
// "error_code" 0 (VerifiedData::fromAnswer), none for a transport or parse failure, a service error or a
// malformed answer. A server command "sdsc" in the answer is never acted on (CommHttpCom acts only on the API
// host's). The card number and the name are masked in every log line while the request is out, whatever
// "ForcedLog" says. Destroying the instance drops its request. Main thread only.
class Verified {
 public:
  using Callback = std::function<void(std::optional<VerifiedData>)>;

  Verified();
  ~Verified();
  Verified(const Verified&) = delete;
  Verified& operator=(const Verified&) = delete;

  Callback onComplete;

  void exe(const std::string& cardNo, const std::string& realName);

  // The reply path, public for the tests of its table.
  void onResp(const std::string& error, const nlohmann::ordered_json* reply);

 private:
  void handleResp(const nlohmann::ordered_json& reply);
  void _answer(std::optional<VerifiedData> result);
  void forgetTyped();

  std::string cardNo_, realName_;
  engine::RoutineId request_{};
  bool pending_ = false;
  std::shared_ptr<Verified*> self_;
};
