/*
 * Sends the app's events, ad statistics and cross-promotion statistics to the server, and logs
 * events with two analytics services. SubmitEvent joins the caller's fields with a fresh snapshot,
 * masks the values, then hands the result to the server track, both services and the observer.
 * Each Service queues work until its start is answered, so callers need not wait for it. All
 * server requests leave through sendIgnoringReply, which keeps them in one list shared by the
 * whole file until they are done or the engine resets.
 */
#include "sdk/report/Report.h"

#include <chrono>
#include <map>

#include "platform/engine/Reset.h"
#include "platform/net/FrameHttp.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/config/Constants.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/net/ParamMaker.h"
#include "sdk/ports/Ports.h"
#include "sdk/profile/UserInfo.h"
#include "sdk/settings/SdkSettings.h"
#include "sdk/settings/SecretMask.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/DataTimeHelper.h"

namespace {

// A stored empty text counts as absent: "ECPM" saved as "" is reported as "-1".
std::string storedText(const char* key, const char* absent) {
  const std::string text = Storage::getString(key, "");
  return text.empty() ? absent : text;
}

// Reads the live modules anew at every call. Without a configuration groupId stays unset, and
// without the apprentice hook that balance stays 0, so an early event can still be sent.
ReportSnapshot takeSnapshot() {
  ReportSnapshot s;
  s.userId = UserInfo::ins().userID();
  if (ConfigData* config = sdk::config::currentConfig()) s.groupId = config->UserGroupId();
  sdk::ports::RedBag& wallet = sdk::ports::redBag();
  s.balanceFen = wallet.balance();
  s.diamond = wallet.diamond();
  if (const auto& apprentice = QuorbisSDK::hooks().apprenticeBalance) s.apprenticeBalance = apprentice();
  s.registerDays = QuorbisSDK::GetRegisterDays();
  s.maxLevel = Storage::getInt("MAX_LEVEL", 0);
  RingStorage& day = RingStorage::day();
  s.dailyReq = day.getInt("ZR_DAILY_REQ_AD_CT");
  s.dailyFill = day.getInt("ZR_DAILY_LOADED_AD_CT");
  s.dailyShow = day.getInt("ZR_DAILY_SHOW_AD_CT");
  // This day counter's key has no "ZR_" prefix, unlike its neighbours; adding one would read a
  // different counter.
  s.dailyReward = day.getInt("DAILY_SHOW_REWARDAD_COUNT");
  s.dailyClose = day.getInt("ZR_DAILY_CLOSE_AD_CT");
  s.dailyClick = day.getInt("ZR_DAILY_CLICK_AD_CT");
  s.req = Storage::getInt("REQ_AD_CT", 0);
  s.fill = Storage::getInt("LOADED_AD_CT", 0);
  s.show = Storage::getInt("SHOW_AD_CT", 0);
  s.reward = Storage::getInt("SHOW_REWARDAD_COUNT", 0);
  s.close = Storage::getInt("CLOSE_AD_CT", 0);
  s.click = Storage::getInt("CLICK_AD_CT", 0);
  s.ecpm = storedText("ECPM", "-1");
  s.ecpmLv = storedText("ECPM_LV", "-1");
  return s;
}

// A map holds one value per key. Nothing is lost here, because enrichReport has already refused
// duplicate keys.
std::map<std::string, std::string> asMap(const ReportParams& params) {
  return {params.begin(), params.end()};
}

// Masks the values only; the keys pass unchanged. The list is taken by value, so the caller's copy
// keeps its text.
ReportParams masked(ReportParams params) {
  for (auto& field : params) field.second = sdk::maskSecrets(field.second);
  return params;
}

// Whole values are written without decimals, others with the six of std::to_string: 35.0 gives
// "35", 35.5 gives "35.500000".
std::string numberText(double value) {
  if (value == static_cast<double>(static_cast<std::int64_t>(value)))
    return std::to_string(static_cast<std::int64_t>(value));
  return std::to_string(value);
}

// Report requests in flight. Their replies are never read: a report answers nobody, and going through the
// SDK's client would turn a failed report into a "pb_dl_http_err" report, and so on.
std::vector<std::shared_ptr<net::HttpOperation>>& inFlight() {
  static std::vector<std::shared_ptr<net::HttpOperation>> operations;
  return operations;
}

// A reset empties the list, so no operation of the earlier run is held in the next one.
const engine::ResetHook resetInFlight{"sdk.Report.inFlight", engine::ResetLayer::Sdk, [] { inFlight().clear(); }};

void sendIgnoringReply(std::string url, net::Headers headers = {}) {
  auto& operations = inFlight();
  // Finished operations are removed only when a new request is made, so the last ones stay in the
  // list until the next send or a reset.
  std::erase_if(operations, [](const auto& operation) { return operation->done(); });
  // Built while no API host is set: offline, nothing is sent.
  if (url.empty() || url.front() == '/') return;
  net::HttpRequest request = net::getRequest(std::move(url), std::move(headers));
  const int seconds = sdk::sdkSettings().http.timeoutSeconds;
  // A setting of 0 or less leaves the request's own default time-out in place.
  if (seconds > 0) request.timeout = std::chrono::seconds(seconds);
  operations.push_back(net::request(std::move(request)));
}

}  // namespace

std::string trackMessage(const std::string& message) {
  // Counted in characters, so a cut never splits a UTF-8 sequence.
  std::size_t characters = 0;
  for (std::size_t i = 0; i < message.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. For 21 two-byte
    // characters the cut therefore falls at byte 40, and the last character is returned whole.
    if ((static_cast<unsigned char>(message[i]) & 0xC0) == 0x80) continue;
    if (characters == 20) return message.substr(i);
    ++characters;
  }
  return {};
}

// One analytics service: its start and the events waiting for it.
struct Report::Service {
  // Moves from Idle to Starting, then to Ready or Unavailable. No code leaves the last two, which
  // is why a start is never repeated.
  enum class State { Idle, Starting, Ready, Unavailable };
  std::string name;
  std::unique_ptr<Sink> sink;
  State state = State::Idle;
  // Filled only before the start is answered; finishStart empties it on success and on failure.
  std::vector<std::function<void(Sink&)>> waiting;

  // Runs the work once the service is ready; starts it when needed.
  void whenReady(std::function<void(Sink&)> work, const std::shared_ptr<bool>& alive) {
    // Without a sink the state stays Idle and work is dropped without a log line, so such a
    // service is neither ready nor unavailable.
    if (!sink || state == State::Unavailable) return;
    if (state == State::Ready) {
      // Empty work only asks for the start, as the constructor does; calling an empty
      // std::function would throw.
      if (work) work(*sink);
      return;
    }
    // Queued before the start is requested, so the work is already in the list whenever the answer
    // is handled.
    if (work) waiting.push_back(std::move(work));
    if (state == State::Starting) return;
    // Set before start() is called, so a further call made meanwhile only queues its work.
    state = State::Starting;
    CommFun::Log("初始化 " + name);
    // The callback holds a raw this, and the Service lives only as long as its Report. The weak
    // pointer expires with the Report's alive_ and tells a late answer that the Service is gone.
    std::weak_ptr<bool> owner = alive;
    sink->start([this, owner](const services::AnalyticsStart& result) {
      // The result is captured by value because the deferred handling can run after the callback's
      // reference has ended. The owner is tested inside the deferred part, since the Report may be
      // destroyed between the answer and the update.
      QuorbisSDK::ExecuteInUpdate([this, owner, result] {
        if (owner.expired()) return;
        finishStart(result);
      });
    });
  }

  void finishStart(const services::AnalyticsStart& result) {
    if (!result.available) {
      CommFun::Log(name + " Error: Could not resolve all " + name + " dependencies: " + result.status);
      state = State::Unavailable;
      if (!waiting.empty()) CommFun::Log(name + ": " + std::to_string(waiting.size()) + " events dropped");
      waiting.clear();
      return;
    }
    CommFun::Log("初始化完成 " + name);
    state = State::Ready;
    // The list is moved out before it is run. Work that calls whenReady again finds the state
    // Ready and runs at once, without touching the vector being looped over.
    auto run = std::move(waiting);
    waiting.clear();
    for (auto& work : run) work(*sink);
  }
};

Report::Report(std::unique_ptr<Sink> firebase, std::unique_ptr<Sink> facebook)
    : firebase_(std::make_unique<Service>()), facebook_(std::make_unique<Service>()) {
  // Name and sink must be set before whenReady: it logs the name, and returns without starting
  // when there is no sink.
  firebase_->name = "Firebase";
  firebase_->sink = std::move(firebase);
  facebook_->name = "Facebook";
  facebook_->sink = std::move(facebook);
  CommFun::Log("Report:");
  firebase_->whenReady({}, alive_);
  facebook_->whenReady({}, alive_);
}

// Defined here because unique_ptr can delete a Service only where the type is complete.
Report::~Report() = default;

// False while the start is still running too, so "not ready" does not mean "unavailable".
bool Report::firebaseReady() const {
  return firebase_->state == Service::State::Ready;
}
bool Report::firebaseUnavailable() const {
  return firebase_->state == Service::State::Unavailable;
}

void Report::SubmitEvent(const std::string& eventId, Params params) {
  // Taken before enrichment, because afterwards only the position tells the caller's fields from
  // the snapshot's. logToServices needs this count.
  const std::size_t callerKeys = params.size();
  std::string why;
  std::optional<Params> enriched = enrichReport(params, takeSnapshot(), &why);
  if (!enriched) {
    CommFun::Log("Pellamy: SubmitUM Error:" + why);
    CommFun::Log(why);
    // The event itself goes no further: it is not remembered, logged or observed. The track drops
    // the first 20 characters of the reason, so its message begins "e key has already been added.
    // Key: " and still names the key.
    SubmitTrack("SubmitEventError", why);
    return;
  }
  Params fields = masked(std::move(*enriched));
  // The newest id goes to the front, where GetTop3Events starts reading.
  cache_.push_front(eventId);
  SubmitTrack(eventId, CommFun::ParseToString(asMap(fields)));
  logToServices(eventId, fields, callerKeys);
  // Called whatever the state of the services, with the full masked list, including caller fields
  // that the first service does not get.
  if (observer) observer(eventId, fields);
}

void Report::SubmitEvent(const std::string& eventId, const std::string& key, const std::string& value) {
  SubmitEvent(eventId, Params{{key, value}});
}

void Report::SubmitEvent(const std::string& eventId, const std::string& key1, const std::string& value1,
                         const std::string& key2, const std::string& value2) {
  SubmitEvent(eventId, Params{{key1, value1}, {key2, value2}});
}

// With two caller fields and the twenty of the snapshot, the first service gets 21 fields and the
// second all 22. Both lambdas own copies of their data, since they may wait in a queue long after
// this call returns.
void Report::logToServices(const std::string& eventId, const Params& fields, std::size_t callerKeys) {
  Params first = firstServiceParams(fields, callerKeys);
  firebase_->whenReady([eventId, first](Sink& sink) { sink.logEvent(eventId, first); }, alive_);
  facebook_->whenReady([eventId, fields](Sink& sink) { sink.logEvent(eventId, fields); }, alive_);
}

std::string Report::GetTop3Events() {
  std::string text;
  // With fewer than three ids it joins what there is, and an empty list gives "". Ids older than
  // the third are discarded unread by the clear.
  for (std::size_t i = 0; i < cache_.size() && i < 3; ++i) text += (i ? "," : "") + cache_[i];
  cache_.clear();
  return text;
}

void Report::SubmitTrack(const std::string& eventId, const std::string& message) {
  // Counted before any check, so calls that are then held back also use up the maximum, and the
  // "counter" values sent can have gaps.
  ++gCount_;
  ConfigData* config = sdk::config::currentConfig();
  if (!config) return;
  const std::string version = config->UDTrackEventVersion();
  // An empty configured version admits every game version; otherwise only an exact match is
  // tracked.
  if (!version.empty() && version != QuorbisSDK::GameVersion()) return;
  // The maximum itself still passes: with 5, the fifth call can be sent and the sixth cannot.
  if (gCount_ > config->UDTrackEventCountMax()) return;
  if (DataTimeHelper::CurrentTime() >= config->UDTrackEventDayBefor()) return;
  if (VoAppConfig::current().IsRemoteTestOpt) return;
  ParamMap param{{"eventId", eventId},
                 {"ID", UserInfo::ins().userID()},
                 {"Msg", sdk::maskSecrets(trackMessage(message))},
                 {"counter", std::to_string(gCount_)},
                 {"complate", QuorbisSDK::IsLoaded() ? "1" : "0"}};
  // A non-empty return is the error text, and the report is then given up.
  const std::string error = ParamMaker::ProcessingGeneralParam(param);
  if (!error.empty()) {
    CommFun::Log("SubmitTrack: " + error);
    return;
  }
  sendIgnoringReply(CommFun::GetHost("event_report") + ParamMaker::makeUrlParamString(param));
}

// Does not pass through SubmitTrack, so the track's count, version and date limits do not apply
// here.
void Report::SubmitAD(sdk::ports::AD_TYPE type, const std::string& eventId, double ecpm,
                      const std::optional<std::string>& ecpmLevel) {
  ConfigData* config = sdk::config::currentConfig();
  ParamMap param{{"msg_id", std::to_string(CommFun::nextSid())},
                 {"userGroupId", config ? std::to_string(config->UserGroupId()) : std::string()},
                 {"id", UserInfo::ins().userID()},
                 {"eventId", eventId},
                 {"appid", Constants::AppID()},
                 {"chanel", VoAppConfig::current().Chanel()},
                 {"adType", sdk::ports::adTypeName(type)},
                 {"os", "and"},
                 {"version", QuorbisSDK::GameVersion()},
                 {"fist_open", QuorbisSDK::IsNewUser() ? "1" : "0"}};
  if (ecpm != 0) param["ecpm"] = numberText(ecpm);
  if (ecpmLevel) param["EcpmLevel"] = *ecpmLevel;
  // The two optional keys are named here whether or not they were added above.
  ParamMakerRet query = ParamMaker::makeLeavingOut(param, {"ecpm", "EcpmLevel"});
  if (!query.ok()) {
    CommFun::Log("Pellamy: SubmitAD Error");
    CommFun::Log(query.error);
    return;
  }
  // The URL text and the "sb" header come from the same result and belong together; do not combine
  // values from two calls.
  sendIgnoringReply(CommFun::GetHost("statistics_report") + query.urlParam, {{"sb", query.sb}});
}

void Report::SubmitPushGame(int action, const std::string& showType, const std::string& targetAppid, bool downloaded) {
  static const char* const ids[] = {"hutui_show", "hutui_click", "hutui_dlc"};
  // The range test guards the array index. An action such as 3 or -1 gives an empty id, and the
  // report is still sent.
  ParamMap param{{"eventId", action >= 0 && action <= 2 ? ids[action] : ""},
                 {"targetAppid", targetAppid},
                 {"showType", showType},
                 {"isDownload", downloaded ? "1" : "0"}};
  const std::string error = ParamMaker::ProcessingGeneralParam(param);
  if (!error.empty()) {
    CommFun::Log("SubmitPushGame: " + error);
    return;
  }
  sendIgnoringReply(CommFun::GetHost("hutui_report") + ParamMaker::makeUrlParamString(param));
}

void Report::ReportFBAction() {
  CommFun::Log("Facebook ActivateApp");
  // Queued like an event: it runs after work already waiting, and is dropped if the service is
  // unavailable.
  facebook_->whenReady([](Sink& sink) { sink.activateApp(); }, alive_);
}
