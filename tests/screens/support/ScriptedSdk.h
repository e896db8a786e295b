#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "sdk/ports/AdPorts.h"
#include "sdk/ports/CashPorts.h"
#include "sdk/ports/FeatureEntries.h"
#include "sdk/report/ReportFields.h"

namespace fakes {

// The SDK as the game screens' tests meet it: the real facade (pre-initialised on an SDK root object, its
// configuration store on the local configuration, the real event bus and report module) with what lies beyond
// it scripted: configuration values set by the test, every report kept in a log, rewarded videos that wait
// until the test answers them, reward flights that land at once (or when the test says), and the reward
// features' views noted by name. Nothing leaves
// the process: the analytics services answer at once in memory and no host is configured. The app
// configuration's skip-video switch is off, as in a release run; the facade's init (the configuration fetch,
// INIT_OVER) is the test's to call.
//
//   ScriptedSdk sdk(folder);                   // after engine::reset() and core::openSharedPrefStore
//   sdk.set("IsOpenVideoAds", 1);
//   ... press a button ...
//   ASSERT_EQ(sdk.videos().size(), 1u);
//   sdk.answerVideo(true);
//   EXPECT_EQ(sdk.reportIds(), (std::vector<std::string>{"pb_prop_cl_open"}));
//
// One at a time: the facade is process-wide. The destructor uninstalls the ports; engine::reset() forgets the
// facade.
class ScriptedSdk {
 public:
  struct Report {
    std::string eventId;
    ReportParams fields;
    std::string field(const std::string& key) const;
  };
  struct Video {
    std::optional<std::string> id;
    sdk::ports::AD_FROM from{};
    bool isNotSkip = false;
  };
  // A reward fly-in as the cash panels were asked for it.
  struct Flight {
    enum class Kind { RedBag, Currency, Prop } kind{};
    sdk::ports::EShopType currency = sdk::ports::EShopType::None;  // Currency
    std::int64_t amount = 0;                                       // Currency, in hundredths
    int count = 0;                                                 // icons, or props received
    engine::Vec3 from{}, to{};
    int propKind = 0;  // Prop
  };

  // dataFolder holds the facade's files (configuration cache, device id).
  explicit ScriptedSdk(const std::filesystem::path& dataFolder);
  ~ScriptedSdk();
  ScriptedSdk(const ScriptedSdk&) = delete;
  ScriptedSdk& operator=(const ScriptedSdk&) = delete;

  // --- Configuration: a value of the running configuration (a manual override, strongest layer).
  void set(const std::string& key, const nlohmann::ordered_json& value);

  // --- Event bus: sends name with up to three parameters (none when all are empty).
  void send(const std::string& eventName, std::any p1 = {}, std::any p2 = {}, std::any p3 = {});

  // --- Reports, in the order sent.
  const std::vector<Report>& reports() const { return reports_; }
  std::vector<std::string> reportIds() const;
  std::vector<Report> reportsOf(const std::string& eventId) const;
  void clearReports() { reports_.clear(); }

  // --- Rewarded videos: every request in order; each waits for an answer.
  const std::vector<Video>& videos() const { return videos_; }
  int videosWaiting() const { return static_cast<int>(waiting_.size()); }
  // Answers the oldest waiting video; false when none waits.
  bool answerVideo(bool earned);

  // --- Reward flights: recorded; they land at once unless holdFlights is set, then at landFlights().
  bool holdFlights = false;
  const std::vector<Flight>& flights() const { return flights_; }
  int landFlights();

  // --- Feature views the facade opened (its switch on), in order: "RouletteView 1", "SurpriseBox",
  // "HourlyKillView", "GuogKillView", "ApprenticeView", "SignView", "RewardRedBag". Each opens nothing else;
  // those with on-show and on-hide call both.
  const std::vector<std::string>& opened() const { return opened_; }

  // The SDK root object and the panel framework's root (with "MulRedBagAni" and "ReceivePropAni").
  engine::SceneObject* root() const;
  engine::SceneObject* uiRoot() const;

 private:
  class Ads;
  class Panels;
  class Rewards;
  class Social;
  void flight(Flight flight, std::function<void()> landed);

  std::unique_ptr<Ads> ads_;
  std::unique_ptr<Panels> panels_;
  std::unique_ptr<Rewards> rewards_;
  std::unique_ptr<Social> social_;
  std::vector<std::string> opened_;
  std::vector<Report> reports_;
  std::vector<Video> videos_;
  std::vector<std::function<void(bool)>> waiting_;
  std::vector<Flight> flights_;
  std::vector<std::function<void()>> landing_;
  engine::Handle<engine::SceneObject> root_, uiRoot_;
};

}  // namespace fakes
