#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpRequest.h"
#include "sdk/net/ParamMap.h"

// The SDK's HTTP client: GETs and form POSTs on the program's shared frame client (platform/net/FrameHttp.h),
// each a routine of the one CommHttpCom component on the SDK root object. The reply body is read as a JSON
// object and handed to the requester's callback on the main thread.
//
// Every request ends in exactly one call of its callback, with an error text and no reply, or with no error
// text ("") and the reply object: a transport failure, an HTTP error status, the time-out ("http.timeoutSeconds"
// of the SDK settings, or `timeout` when set), a refused address (checked by platform/net before anything is
// sent), an empty or unparsable reply or one that is no JSON object (the error cut to 100 characters, with the
// report "pb_dl_http_err"). A reply's result code is the requester's to judge. Only stop() and the end of the
// component drop a request without a call.
//
// A reply of the maker's API host (the URL goes to sdk::mainHost(), as every URL built with CommFun::GetHost
// does) may carry a server command "sdsc": it is logged, sent as SAFE_CTRL (p1 = the command object) and
// removed before the callback runs. A reply of any other host has it removed and logged, never sent.
//
// A callback that throws is not called again: its failure is logged and reported as "pb_dl_http_err".
class CommHttpCom : public engine::Component {
 public:
  using Json = nlohmann::ordered_json;
  // error is "" exactly when reply is set.
  using Callback = std::function<void(const std::string& error, const Json* reply)>;

  // Whole seconds for every request this component starts; 0 or less: the settings' "http.timeoutSeconds".
  int timeout = 0;

  // The instance on the SDK root object (the object named by RootPath), added on first use; a new empty
  // object when the root does not exist.
  static CommHttpCom& ins();
  static std::string RootPath;

  engine::RoutineId get(std::string url, Callback callback, net::Headers headers = {});
  // The form fields are sent URL-form encoded in the map's order.
  engine::RoutineId post(std::string url, const ParamMap& form, Callback callback, net::Headers headers = {});
  engine::Routine GetRequest(std::string url, Callback callback, net::Headers headers = {});
  engine::Routine PostRequest(std::string url, ParamMap form, Callback callback, net::Headers headers = {});
  // Drops the request of that routine; its callback is never called.
  void stop(engine::RoutineId id);

  // The reply handling shared by both routines. commands: the reply may carry a server command.
  static void onRsp(const std::string& url, const Callback& callback, const std::string& error, const std::string& body,
                    bool commands);

 private:
  engine::Routine run(net::HttpRequest request, Callback callback);
};
