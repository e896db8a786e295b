#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AnalyticsSink.h"
#include "sdk/ports/AdPorts.h"
#include "sdk/report/ReportFields.h"

// The app's analytics: SubmitEvent enriches an event with the player's snapshot (ReportFields.h), remembers
// its id among the recent ones, sends it to the maker's event log ("event_report", within the configured
// limits) and logs it with the two analytics services, starting each on first use. SubmitAD and SubmitPushGame
// send the ad and cross-promotion statistics. One instance, owned by the facade. Main thread only.
//
// Nothing is reported back to callers and no reply is read: a garbage reply, an HTTP error or a time-out
// changes nothing and is not retried. Every field value passes the secret masker before it leaves the app.
//
// The services: a start runs once. Events that arrive while it runs wait, in order, and are logged when it
// succeeds. A failed start marks the service unavailable for the run: its waiting and later events are
// dropped (once, with a log line), the other service and the server track are unaffected. The start's answer
// may come on any thread; it is handled on the main thread through QuorbisSDK::ExecuteInUpdate.
class Report {
 public:
  using Params = ReportParams;
  using Sink = services::AnalyticsSink;

  // Logs "Report:" and starts both services without a callback.
  Report(std::unique_ptr<Sink> firebase, std::unique_ptr<Sink> facebook);
  ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // The event report. A caller key equal to one of the twenty snapshot keys fails the event: it is then
  // sent as "SubmitEventError" to the server track only.
  void SubmitEvent(const std::string& eventId, Params params = {});
  void SubmitEvent(const std::string& eventId, const std::string& key, const std::string& value);
  void SubmitEvent(const std::string& eventId, const std::string& key1, const std::string& value1,
                   const std::string& key2, const std::string& value2);

  // The ids of the three most recent events, newest first, joined with ","; empties the list.
  std::string GetTop3Events();
  const std::deque<std::string>& ReportCacheList() const { return cache_; }

  // The server track: "event_report" with the message from its 21st character on (empty when shorter).
  void SubmitTrack(const std::string& eventId, const std::string& message);
  // "statistics_report", signed, with the header "sb"; "ecpm" only when not 0, "EcpmLevel" only when given.
  void SubmitAD(sdk::ports::AD_TYPE type, const std::string& eventId, double ecpm,
                const std::optional<std::string>& ecpmLevel);
  // "hutui_report": action 0 shown, 1 clicked, 2 download (any other: an empty "eventId").
  void SubmitPushGame(int action, const std::string& showType, const std::string& targetAppid, bool downloaded);
  // Tells the second service the app was activated (after its start).
  void ReportFBAction();

  int trackCount() const { return gCount_; }
  bool firebaseReady() const;
  bool firebaseUnavailable() const;

  // Every event as the services get it (id and all fields), for the developer tools and tests.
  std::function<void(const std::string& eventId, const Params& fields)> observer;

 private:
  struct Service;
  void logToServices(const std::string& eventId, const Params& fields, std::size_t callerKeys);

  std::deque<std::string> cache_;
  int gCount_ = 0;
  std::unique_ptr<Service> firebase_, facebook_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The "event_report" message: the text from its 21st character on; empty for 20 characters or fewer.
std::string trackMessage(const std::string& message);
