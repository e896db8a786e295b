#pragma once

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "sdk/report/ReportFields.h"
#include "tests/sdk/support/ProtocolFixture.h"

namespace sdktest {

// One event as the report module sent it to the analytics services (all fields).
struct SentEvent {
  std::string eventId;
  ReportParams fields;
  std::string field(const std::string& key) const;
};

// The facade against the fake maker server: the server's configuration opens the event log, the analytics
// services write to the temporary data folder and answer at once, and createRoot() makes the SDK root (its
// creation pre-initialises the facade). INIT_OVER sends and ready callbacks are counted.
class FacadeFixture : public ProtocolFixture {
 protected:
  void SetUp() override;

  engine::SceneObject& createRoot();
  // init with a ready callback that counts.
  void startSdk();
  // Headless, game time outruns the wall clock: this lets replies arrive without stepping a frame (the HTTP
  // client is polled, game time stands still) until the condition holds or the limit passes.
  bool pollWithoutFrames(const std::function<bool()>& done, std::chrono::milliseconds limit);
  std::vector<SentEvent> eventsOf(const std::string& eventId) const;
  int requestsTo(const std::string& path) const;
  // Every request's path except "event_report", in order.
  std::vector<std::string> protocolPaths() const;

  std::vector<SentEvent> events;
  int initOver = 0;
  int ready = 0;
};

}  // namespace sdktest
