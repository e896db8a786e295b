#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/net/ParamMap.h"

namespace sdk::ports {
class StepStateData;
}

// The "syn" pull and push of the player's profile, wallet and highest level, and the ladder's "step_status".
// One instance, held by the facade; main thread only. Each request answers its callback once (none on a
// transport error or a "result" other than 0); nothing is retried or queued.
class SyncData {
 public:
  using Json = nlohmann::ordered_json;
  using Callback = std::function<void(const Json* reply)>;

  // Push bodies.
  enum Kind { Profile = 0, Level = 1, Wallet = 2 };

  void get(Callback callback);
  void post(Callback callback, int kind);
  // A pull handing its "ic" to the callback; without one a non-empty "ic" is stored under "IC".
  void requestIC(std::function<void(const std::string&)> callback);
  void getStepStatus(sdk::ports::StepStateData* step, std::function<void(sdk::ports::StepStateData*)> callback);
  void postStepStatus(Callback callback, int step);

  // The common reply filter: the reply when there is no error and its "result" is 0, else nullptr.
  static const Json* onResp(const std::string& error, const Json* reply);

  // The query of "syn" (before the common parameters) and a push's body.
  static ParamMap makeParam(const std::string& cmd);
  static ParamMap makeBody(int kind);
};
