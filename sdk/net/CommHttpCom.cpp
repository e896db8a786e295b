#include "sdk/net/CommHttpCom.h"

#include <chrono>

#include "platform/engine/Handle.h"
#include "platform/engine/Reset.h"
#include "platform/engine/World.h"
#include "platform/net/FrameHttp.h"
#include "sdk/CommFun.h"
#include "sdk/events/EventMgr.h"
#include "sdk/net/ApiHost.h"
#include "sdk/settings/SdkSettings.h"
#include "sdk/util/Utf8.h"

std::string CommHttpCom::RootPath = "QuorbisSDK";

namespace {

constexpr std::size_t kErrorLength = 100;

engine::Handle<CommHttpCom>& com() {
  static engine::Handle<CommHttpCom> handle;
  return handle;
}

const engine::ResetHook resetCom{"sdk.CommHttpCom", engine::ResetLayer::Sdk, [] {
                                   com() = {};
                                   CommHttpCom::RootPath = "QuorbisSDK";
                                 }};

void reportHttpError(const std::string& text) {
  if (const auto& report = CommFun::hooks().report) report("pb_dl_http_err", {{"ErrMsg", text}});
}

std::string commandText(const nlohmann::ordered_json& command) {
  auto c = command.is_object() ? command.find("c") : command.end();
  if (c == command.end()) return {};
  return c->is_string() ? c->get<std::string>() : c->dump();
}

// The requester's callback, called once; a failure inside it is reported, never answered by a second call.
void answer(const CommHttpCom::Callback& callback, const std::string& error, const nlohmann::ordered_json* reply) {
  if (!callback) return;
  try {
    callback(error, reply);
  } catch (const std::exception& e) {
    const std::string text = sdk::utf8Prefix(e.what(), kErrorLength);
    CommFun::LogErr("CommHttpCom callback failed: " + text);
    reportHttpError(text);
  } catch (...) {
    CommFun::LogErr("CommHttpCom callback failed");
    reportHttpError("unknown failure");
  }
}

}  // namespace

CommHttpCom& CommHttpCom::ins() {
  if (CommHttpCom* existing = com().get()) return *existing;
  engine::SceneObject* root = engine::findObject(RootPath);
  if (!root) {
    root = &engine::createObject("CommHttpCom");
    root->setSurvivesSceneLoad();
  }
  CommHttpCom* component = root->getComponent<CommHttpCom>();
  if (!component) component = &root->addComponent<CommHttpCom>();
  com() = engine::Handle<CommHttpCom>(component);
  return *component;
}

engine::RoutineId CommHttpCom::get(std::string url, Callback callback, net::Headers headers) {
  return startRoutine(GetRequest(std::move(url), std::move(callback), std::move(headers)));
}

engine::RoutineId CommHttpCom::post(std::string url, const ParamMap& form, Callback callback, net::Headers headers) {
  return startRoutine(PostRequest(std::move(url), form, std::move(callback), std::move(headers)));
}

engine::Routine CommHttpCom::GetRequest(std::string url, Callback callback, net::Headers headers) {
  return run(net::getRequest(std::move(url), std::move(headers)), std::move(callback));
}

engine::Routine CommHttpCom::PostRequest(std::string url, ParamMap form, Callback callback, net::Headers headers) {
  net::FormFields fields(form.begin(), form.end());
  return run(net::formPostRequest(std::move(url), fields, std::move(headers)), std::move(callback));
}

void CommHttpCom::stop(engine::RoutineId id) {
  stopRoutine(id);
}

engine::Routine CommHttpCom::run(net::HttpRequest request, Callback callback) {
  const int seconds = timeout > 0 ? timeout : sdk::sdkSettings().http.timeoutSeconds;
  if (seconds > 0) request.timeout = std::chrono::seconds(seconds);
  const std::string url = request.url;
  const bool commands = sdk::isMainHostUrl(url);
  if (!url.empty() && url.front() == '/') {
    // Built by CommFun::GetHost while no API host is set: the SDK is offline. Answered at the next frame, as a
    // refused address is, never inside the call that started the request.
    co_await engine::nextFrame();
    onRsp(url, callback, "no API host is set (offline)", {}, false);
    co_return;
  }
  std::shared_ptr<net::HttpOperation> operation = net::request(std::move(request));
  co_await operation;
  const net::HttpResponse& response = operation->response();
  onRsp(url, callback, response.error, response.ok() ? response.body : std::string(), commands);
}

void CommHttpCom::onRsp(const std::string& url, const Callback& callback, const std::string& error,
                        const std::string& body, bool commands) {
  if (!error.empty()) {
    answer(callback, error, nullptr);
    return;
  }
  Json reply;
  std::string failure;
  try {
    if (body.empty()) throw std::runtime_error("the reply is empty");
    reply = Json::parse(body);
    if (!reply.is_object()) throw std::runtime_error("the reply is no JSON object: " + sdk::utf8Prefix(body, 40));
    if (auto sdsc = reply.find("sdsc"); sdsc != reply.end()) {
      Json command = *sdsc;
      reply.erase("sdsc");
      if (commands) {
        CommFun::Log("执行命令:" + commandText(command) + " | " + command.dump() + " | " + url);
        EventParam param;
        param.p1 = command;
        EventMgr::ins().send(EVENT_KEY::SAFE_CTRL, param);
      } else {
        CommFun::LogErr("server command from another host ignored: " + command.dump() + " | " + url);
      }
    }
  } catch (const std::exception& e) {
    failure = sdk::utf8Prefix(e.what(), kErrorLength);
  } catch (...) {
    failure = "unknown failure";
  }
  if (!failure.empty()) {
    answer(callback, failure, nullptr);
    reportHttpError(failure);
    return;
  }
  answer(callback, "", &reply);
}
