#include "tests/sdk/support/FacadeFixture.h"

#include "core/util/UtilityEnv.h"
#include "platform/engine/World.h"
#include "platform/net/FrameHttp.h"
#include "platform/services/AnalyticsSink.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/events/EventMgr.h"
#include "sdk/report/Report.h"

namespace sdktest {

std::string SentEvent::field(const std::string& key) const {
  for (const auto& [k, v] : fields)
    if (k == key) return v;
  return {};
}

void FacadeFixture::SetUp() {
  ProtocolFixture::SetUp();
  server.setConfig({{"CfgVersion", "1.0.0"},
                    {"sb", "fake-config-sb"},
                    {"UDTrackEventCountMax", 1000},
                    {"UDTrackEventDayBefor", 99991231}});
  const std::string folderText = (folder / "data").string();
  QuorbisSDK::hooks().analyticsSink = [folderText](const std::string& service) {
    auto sink = std::make_unique<services::FileAnalyticsSink>(service, std::filesystem::path(folderText));
    sink->setAnswerOnOwnThread(false);
    return std::unique_ptr<services::AnalyticsSink>(std::move(sink));
  };
  EventMgr::ins().register_(EVENT_KEY::INIT_OVER,
                            EventHandler::keyed("initOver", [this](const EventParam*) { ++initOver; }), this);
}

engine::SceneObject& FacadeFixture::createRoot() {
  // The configuration cache, the device id and the analytics files stay in this test's folder.
  utilityEnv().persistentDataPath = (folder / "data").string();
  registerSdkComponentTypes();
  engine::SceneObject& root = engine::createObject("QuorbisSDK");
  root.addComponent<QuorbisSDKComponent>();
  if (Report* report = QuorbisSDK::report())
    report->observer = [this](const std::string& id, const ReportParams& fields) { events.push_back({id, fields}); };
  return root;
}

void FacadeFixture::startSdk() {
  QuorbisSDK::init("1.0.0", [this] { ++ready; }, {});
}

bool FacadeFixture::pollWithoutFrames(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    net::frameClient().waitAndPoll(std::chrono::milliseconds(5));
  }
  return true;
}

std::vector<SentEvent> FacadeFixture::eventsOf(const std::string& eventId) const {
  std::vector<SentEvent> out;
  for (const auto& e : events)
    if (e.eventId == eventId) out.push_back(e);
  return out;
}

int FacadeFixture::requestsTo(const std::string& path) const {
  int n = 0;
  for (const auto& r : server.requests())
    if (r.path == path) ++n;
  return n;
}

std::vector<std::string> FacadeFixture::protocolPaths() const {
  std::vector<std::string> out;
  for (const auto& r : server.requests())
    if (r.path != "event_report") out.push_back(r.path);
  return out;
}

}  // namespace sdktest
