/*
 * Sends the pulls and pushes over CommHttpCom and passes each reply through onResp(), so callers
 * see either an accepted reply or nullptr. A query that ParamMaker cannot build takes another
 * path: failLater() logs it and reports nullptr a frame later, so the callback does not run inside
 * the call. The callbacks receive the HTTP client's own reply pointer, not a copy, so take the
 * needed values out before returning.
 */
#include "sdk/profile/SyncData.h"

#include "platform/engine/Routine.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/Constants.h"
#include "sdk/net/CommHttpCom.h"
#include "sdk/net/ParamMaker.h"
#include "sdk/ports/Ports.h"
#include "sdk/profile/UserInfo.h"
#include "sdk/storage/Storage.h"

namespace {

using Json = nlohmann::ordered_json;

// A request that cannot be built still answers once, at the next frame.
engine::Routine answerLater(std::function<void()> answer) {
  // The function is a by-value parameter, so the coroutine keeps it across this wait; a reference
  // would outlive its argument.
  co_await engine::nextFrame();
  answer();
}

// Logs at once but defers the answer, so a caller can finish its own setup after the request call
// even when the query fails.
void failLater(const std::string& what, const std::string& error, std::function<void()> answer) {
  CommFun::LogErr(what + error);
  CommHttpCom::ins().startRoutine(answerLater(std::move(answer)));
}

}  // namespace

const Json* SyncData::onResp(const std::string& error, const Json* reply) {
  if (!error.empty()) {
    CommFun::Log("通信错误：" + error);
    return nullptr;
  }
  if (!reply) return nullptr;
  CommFun::Log("同步回应：" + reply->dump());
  auto result = reply->find("result");
  // The type is tested before the value is read, so {"result":0} passes while "0" as text, 0.0 or
  // a missing key is refused. On a reply that is no object, find() gives end(), so it is refused
  // too.
  if (result != reply->end() && result->is_number_integer() && result->get<std::int64_t>() == 0) return reply;
  CommFun::Log("同步失败。");
  return nullptr;
}

ParamMap SyncData::makeParam(const std::string& cmd) {
  // Drawn anew on each build, so build one map per request and do not reuse it.
  return ParamMap{{"msg_id", std::to_string(CommFun::nextSid())},
                  {"id", UserInfo::ins().userID()},
                  {"appid", Constants::AppID()},
                  {"cmd", cmd},
                  {"fields", "ic,bindKivuId,KivuId,regTime,Head,Name,Lv"},
                  {"fill_friends", "1"},
                  {"fids", ""},
                  {"bind", "1"},
                  {"sys_model", "Android"},
                  {"version", QuorbisSDK::GameVersion()},
                  {"ranks", ""}};
}

ParamMap SyncData::makeBody(int kind) {
  ParamMap body;
  UserInfo& user = UserInfo::ins();
  if (kind == Profile) {
    // Empty icon and ids are left out of the body, not sent as empty texts. The name goes in
    // unconditionally, since userName() supplies a default.
    if (!user.userIcon.empty()) body["Head"] = user.userIcon;
    body["Name"] = user.userName();
    if (!user.kivuID.empty()) body["KivuId"] = user.kivuID;
    if (!user.unionID.empty()) body["unionID"] = user.unionID;
    if (!user.Ht_UID().empty()) body["ht_uid"] = user.Ht_UID();
  } else if (kind == Level) {
    body["Lv"] = std::to_string(Storage::getInt("MAX_LEVEL", 0));
  }
  // The amounts go with every kind, so Wallet needs no branch of its own: Level with a stored 12
  // sends "Lv" as "12" plus these three. With no wallet installed they are all "0".
  sdk::ports::RedBag& wallet = sdk::ports::redBag();
  body["balance"] = std::to_string(wallet.balance());
  body["diamond"] = std::to_string(wallet.diamond());
  body["gold"] = std::to_string(wallet.gold());
  return body;
}

void SyncData::get(Callback callback) {
  ParamMakerRet query = ParamMaker::make(makeParam("pull"));
  if (!query.ok()) {
    failLater("同步请求 get ：", query.error, [callback] {
      if (callback) callback(nullptr);
    });
    return;
  }
  const std::string url = CommFun::GetHost("syn") + query.urlParam;
  CommFun::Log("同步请求 get ：" + url);
  // onResp() is static and only the callback is captured, so the answer does not depend on this
  // object still existing.
  CommHttpCom::ins().get(url, [callback](const std::string& error, const Json* reply) {
    const Json* ok = onResp(error, reply);
    if (callback) callback(ok);
  });
}

void SyncData::post(Callback callback, int kind) {
  const ParamMap body = makeBody(kind);
  // The query is built with the body as input, so the body posted below must be this same map,
  // unchanged.
  ParamMakerRet query = ParamMaker::make(makeParam("push"), &body);
  if (!query.ok()) {
    failLater("同步请求 post ：", query.error, [callback] {
      if (callback) callback(nullptr);
    });
    return;
  }
  const std::string url = CommFun::GetHost("syn") + query.urlParam;
  CommFun::Log("同步请求 post ：" + url);
  CommHttpCom::ins().post(url, body, [callback](const std::string& error, const Json* reply) {
    const Json* ok = onResp(error, reply);
    if (callback) callback(ok);
  });
}

void SyncData::requestIC(std::function<void(const std::string&)> callback) {
  get([callback](const Json* reply) {
    if (!reply) return;
    std::string ic;
    // A missing or non-text "ic" leaves the string empty. The callback then gets "", whereas the
    // storing branch skips it, so a saved value is not overwritten with nothing.
    if (auto it = reply->find("ic"); it != reply->end() && it->is_string()) ic = it->get<std::string>();
    if (callback) {
      callback(ic);
    } else if (!ic.empty()) {
      CommFun::Log("设置Ic:" + ic);
      Storage::setString("IC", ic);
    }
  });
}

void SyncData::getStepStatus(sdk::ports::StepStateData* step,
                             std::function<void(sdk::ports::StepStateData*)> callback) {
  const ParamMap param{{"msg_id", std::to_string(CommFun::nextSid())},
                       {"id", UserInfo::ins().userID()},
                       {"appid", Constants::AppID()},
                       {"KivuId", UserInfo::ins().kivuID}};
  ParamMakerRet query = ParamMaker::make(param);
  if (!query.ok()) {
    failLater("同步请求step get ：", query.error, [callback] {
      if (callback) callback(nullptr);
    });
    return;
  }
  const std::string url = CommFun::GetHost("step_status") + query.urlParam;
  CommFun::Log("同步请求step get ：" + url);
  // The raw step pointer is held until the reply comes, so its owner must keep the object alive
  // that long.
  CommHttpCom::ins().get(url, [step, callback](const std::string& error, const Json* reply) {
    const bool ok = onResp(error, reply) != nullptr;
    // The update runs before the callback, which therefore sees the new state. The callback gets
    // the step on success and nullptr on failure.
    if (ok && step) step->updateRemoteData(*reply);
    if (callback) callback(ok ? step : nullptr);
  });
}

void SyncData::postStepStatus(Callback callback, int step) {
  // An empty account id is sent as the text "null", not as an empty value.
  const std::string kivu = UserInfo::ins().kivuID;
  const ParamMap body{{"id", UserInfo::ins().userID()},
                      {"KivuId", kivu.empty() ? "null" : kivu},
                      {"appid", Constants::AppID()},
                      {"msg_id", std::to_string(CommFun::nextSid())},
                      {"step", std::to_string(step)}};
  // No query parameters of its own: the fields travel in the body, which is still passed in for
  // building the query.
  ParamMakerRet query = ParamMaker::make({}, &body);
  if (!query.ok()) {
    failLater("同步请求step post ：", query.error, [callback] {
      if (callback) callback(nullptr);
    });
    return;
  }
  const std::string url = CommFun::GetHost("step_status") + query.urlParam;
  CommFun::Log("同步请求step post ：" + url);
  CommHttpCom::ins().post(url, body, [callback](const std::string& error, const Json* reply) {
    const Json* ok = onResp(error, reply);
    if (callback) callback(ok);
  });
}
