#include <memory>

#include "platform/engine/Routine.h"
#include "platform/services/AppControl.h"
#include "sdk/CommFun.h"
#include "sdk/net/ApiHost.h"
#include "sdk/net/CommHttpCom.h"
#include "sdk/net/ParamMaker.h"
#include "sdk/net/ProtocolHooks.h"
#include "sdk/net/SmallReplies.h"
#include "sdk/time/DataTimeHelper.h"

namespace {

using Json = nlohmann::ordered_json;

// A request that cannot be built still answers its caller once, at the next frame, never inside the call.
engine::Routine answerLater(std::function<void()> answer) {
  co_await engine::nextFrame();
  answer();
}

engine::Routine quitLater(float seconds) {
  co_await engine::waitSecondsUnscaled(seconds);
  if (const auto& quit = sdk::protocolHooks().quit) {
    quit();
  } else {
    services::quitApplication();
  }
}

}  // namespace

std::string CommFun::GetHost(std::string_view path) {
  return sdk::mainHost() + "/" + std::string(path) + "?";
}

void CommFun::SyncServerTime(std::function<void(bool)> callback) {
  auto done = [callback = std::move(callback)](bool ok) {
    if (callback) callback(ok);
  };
  ParamMakerRet query = ParamMaker::make();
  if (!query.ok()) {
    LogErr("servertime : " + query.error);
    CommHttpCom::ins().startRoutine(answerLater([done] { done(false); }));
    return;
  }
  const std::string url = GetHost("servertime") + query.urlParam;
  Log("servertime : " + url);
  CommHttpCom::ins().get(url, [done](const std::string& error, const Json* reply) {
    if (!error.empty() || !reply) {
      done(false);
      return;
    }
    std::string why;
    std::optional<std::int32_t> seconds = sdk::replies::serverTime(*reply, &why);
    if (!seconds) {
      LogErr("servertime : " + why);
      done(false);
      return;
    }
    Log("servertime : " + reply->dump());
    DataTimeHelper::setServerTime(*seconds);
    done(true);
  });
}

void CommFun::requestRisk(const std::string& accountId, const std::string& userId, std::function<void(bool)> callback) {
  const ParamMap query{{"KivuId", accountId}, {"id", userId}, {"msg_id", std::to_string(nextSid())}};
  const std::string url = GetHost("get_risk") + ParamMaker::makeUrlParamString(query);
  Log("开始风险等级请求 : " + url);
  CommHttpCom::ins().get(url, [callback = std::move(callback)](const std::string& error, const Json* reply) {
    bool high = false;
    if (error.empty() && reply) {
      std::string why;
      if (std::optional<int> level = sdk::replies::riskLevel(*reply, &why)) {
        Log("风险等级 : " + std::to_string(*level));
        high = *level == 2;
      } else {
        LogErr("get_risk : " + why);
      }
    }
    if (callback) callback(high);
  });
}

void CommFun::GetRandomNickName(std::function<void(std::optional<std::string>)> callback) {
  const ParamMap query{{"msg_id", std::to_string(nextSid())}};
  const std::string url = GetHost("recommend_nick") + ParamMaker::makeUrlParamString(query);
  CommHttpCom::ins().get(url, [callback = std::move(callback)](const std::string& error, const Json* reply) {
    std::optional<std::string> name;
    if (error.empty() && reply) {
      std::string why;
      name = sdk::replies::nick(*reply, &why);
      if (!name) LogErr("recommend_nick : " + why);
    }
    if (callback) callback(std::move(name));
  });
}

void CommFun::ForceClose() {
  if (const auto& report = hooks().report) report("pb_comm_forcedout", {});
  CommHttpCom::ins().startRoutine(quitLater(2.0f));
}
