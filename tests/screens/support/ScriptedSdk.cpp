/*
 * Starts the SDK in a test with its outside services replaced by fakes that record what is asked
 * of them. Ads, money panels, reward entries and social entries write into lists of the owning
 * ScriptedSdk, and reports arrive there through an observer. Videos and held flights keep their
 * callbacks until the test answers or lands them, so it decides when the game continues. The
 * constructor installs everything and the destructor takes the fakes back out, so the object must
 * outlive the calls made through the ports.
 */
#include "tests/screens/support/ScriptedSdk.h"

#include "core/util/UtilityEnv.h"
#include "platform/engine/World.h"
#include "platform/services/AnalyticsSink.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/events/EventMgr.h"
#include "sdk/ports/Ports.h"
#include "sdk/report/Report.h"
#include "sdk/ui/UIMgr.h"

namespace fakes {
namespace {

// An analytics service that is ready at once and keeps nothing (the report log is the observer's).
class QuietSink final : public services::AnalyticsSink {
 public:
  // Readiness is set before the callback, which runs inside this call, so a callback that logs at
  // once is accepted. Before start, logging returns false.
  void start(StartDone done) override {
    ready_ = true;
    if (done) done({true, "Available"});
  }
  bool ready() const override { return ready_; }
  bool logEvent(const std::string&, const Params&) override { return ready_; }
  bool activateApp() override { return ready_; }

 private:
  bool ready_ = false;
};

}  // namespace

// Reports a video as ready at any time, but showing one only stores the request and its callback.
// Nothing is earned or refused until answerVideo is called.
class ScriptedSdk::Ads final : public sdk::ports::Ad {
 public:
  explicit Ads(ScriptedSdk& sdk) : sdk_(sdk) {}
  void init() override {}
  void preLoadAds() override {}
  void ShowRewardVideo(const std::optional<std::string>& id, sdk::ports::AD_FROM from, std::function<void(bool)> cb,
                       bool isNotSkip) override {
    sdk_.videos_.push_back({id, from, isNotSkip});
    sdk_.waiting_.push_back(std::move(cb));
  }
  bool IsRewardVideoReady() const override { return true; }
  void ShowInterstitial() override {}
  sdk::ports::ADType Type() const override { return sdk::ports::ADType::ADMob; }
  void OpenAdInspector() override {}
  sdk::ports::RewardVideo* rewardVideo() override { return nullptr; }
  sdk::ports::Interstitial* interstitial() override { return nullptr; }
  sdk::ports::Banner* banner() override { return nullptr; }
  sdk::ports::NativeAd* nativeAd() override { return nullptr; }

 private:
  ScriptedSdk& sdk_;
};

// Turns the animation requests into Flight records and leaves their callbacks to flight(). The
// setters for amounts and types are ignored, and no step state is supplied.
class ScriptedSdk::Panels final : public sdk::ports::CashPanels {
 public:
  explicit Panels(ScriptedSdk& sdk) : sdk_(sdk) {}
  std::unique_ptr<sdk::ports::StepStateData> newStepStateData() override { return nullptr; }
  void RewardRedBagSetAmount(engine::SceneObject&, std::int64_t, bool) override {}
  void RewardRedBagSetAutoPop(engine::SceneObject&, bool) override {}
  void TxOKSetAmount(engine::SceneObject&, std::int64_t) override {}
  void RouletteSetType(engine::SceneObject&, int) override {}
  void MulRedBagAni(int iconCount, engine::Vec3 from, engine::Vec3 to, std::function<void()> callback) override {
    Flight f;
    f.kind = Flight::Kind::RedBag;
    f.count = iconCount;
    f.from = from;
    f.to = to;
    sdk_.flight(f, std::move(callback));
  }
  void MulRedBagAniByShopType(sdk::ports::EShopType kind, std::int64_t amount, int iconCount, engine::Vec3 from,
                              engine::Vec3 to, std::function<void()> callback) override {
    Flight f;
    f.kind = Flight::Kind::Currency;
    f.currency = kind;
    f.amount = amount;
    f.count = iconCount;
    f.from = from;
    f.to = to;
    sdk_.flight(f, std::move(callback));
  }
  // This request carries no starting point, so the record's from keeps its default.
  void ReceivePropAni(int count, engine::Vec3 to, int propKind, std::function<void()> callback) override {
    Flight f;
    f.kind = Flight::Kind::Prop;
    f.count = count;
    f.to = to;
    f.propKind = propKind;
    sdk_.flight(f, std::move(callback));
  }

 private:
  ScriptedSdk& sdk_;
};

// Notes which view was asked for, in call order. The three entries with callbacks then pass them
// to the base class, whose handling still applies; the others end with the note. The roulette's
// note includes its origin, as in "RouletteView 2".
class ScriptedSdk::Rewards final : public sdk::ports::RewardEntries {
 public:
  explicit Rewards(ScriptedSdk& sdk) : sdk_(sdk) {}
  void OpenRewardRedBag(std::function<void()> onShow, std::function<void()> onHide) override {
    sdk_.opened_.push_back("RewardRedBag");
    RewardEntries::OpenRewardRedBag(std::move(onShow), std::move(onHide));
  }
  void OpenSignView(bool) override { sdk_.opened_.push_back("SignView"); }
  void OpenRouletteView(int origin, std::function<void()> onShow, std::function<void()> onHide) override {
    sdk_.opened_.push_back("RouletteView " + std::to_string(origin));
    RewardEntries::OpenRouletteView(origin, std::move(onShow), std::move(onHide));
  }
  void OpenSurpriseBox(std::function<void()> onShow, std::function<void()> onHide) override {
    sdk_.opened_.push_back("SurpriseBox");
    RewardEntries::OpenSurpriseBox(std::move(onShow), std::move(onHide));
  }
  void OpenHourlyKillView() override { sdk_.opened_.push_back("HourlyKillView"); }
  void OpenGuogKillView() override { sdk_.opened_.push_back("GuogKillView"); }

 private:
  ScriptedSdk& sdk_;
};

class ScriptedSdk::Social final : public sdk::ports::SocialEntries {
 public:
  explicit Social(ScriptedSdk& sdk) : sdk_(sdk) {}
  void OpenApprenticeView() override { sdk_.opened_.push_back("ApprenticeView"); }

 private:
  ScriptedSdk& sdk_;
};

// Gives the first match, and an empty string when the key is absent, so a missing field and an
// empty one look the same.
std::string ScriptedSdk::Report::field(const std::string& key) const {
  for (const auto& [k, v] : fields)
    if (k == key) return v;
  return {};
}

// The fakes only store the reference to this object while it is being built; they use it once
// calls come in.
ScriptedSdk::ScriptedSdk(const std::filesystem::path& dataFolder)
    : ads_(std::make_unique<Ads>(*this)),
      panels_(std::make_unique<Panels>(*this)),
      rewards_(std::make_unique<Rewards>(*this)),
      social_(std::make_unique<Social>(*this)) {
  std::filesystem::create_directories(dataFolder);
  utilityEnv().persistentDataPath = dataFolder.string();
  // Set before the SDK component is added, so that the SDK finds the quiet sink whenever it first
  // asks for one.
  QuorbisSDK::hooks().analyticsSink = [](const std::string&) {
    return std::unique_ptr<services::AnalyticsSink>(std::make_unique<QuietSink>());
  };
  registerSdkComponentTypes();
  engine::SceneObject& root = engine::createObject("QuorbisSDK");
  root.addComponent<QuorbisSDKComponent>();
  root_ = &root;
  // The observer captures this object, which is why the destructor has to clear it.
  if (::Report* report = QuorbisSDK::report())
    report->observer = [this](const std::string& id, const ReportParams& fields) { reports_.push_back({id, fields}); };
  engine::SceneObject& ui = engine::createObject("SdkCanvas");
  engine::createObject("MulRedBagAni", &ui);
  engine::createObject("ReceivePropAni", &ui);
  uiRoot_ = &ui;
  UIMgr::ins().setRoot(&ui);
  // As in a release run once the game has started the SDK: videos are not skipped unless the configuration says so.
  VoAppConfig::current().IsSkipVideoAd = false;
  // Starts from the ports already installed and changes two of them, so the others stay in place.
  sdk::ports::Installed ports = sdk::ports::installed();
  ports.ad = ads_.get();
  ports.cashPanels = panels_.get();
  sdk::ports::install(ports);
  sdk::ports::installRewardEntries(rewards_.get());
  sdk::ports::installSocialEntries(social_.get());
}

// The fakes are destroyed right after this body, so the ports must stop pointing at them here. The
// ad and panel ports are cleared only if they still hold this object's fakes; one installed later
// by someone else is kept.
ScriptedSdk::~ScriptedSdk() {
  sdk::ports::installRewardEntries(nullptr);
  sdk::ports::installSocialEntries(nullptr);
  sdk::ports::Installed ports = sdk::ports::installed();
  if (ports.ad == ads_.get()) ports.ad = nullptr;
  if (ports.cashPanels == panels_.get()) ports.cashPanels = nullptr;
  sdk::ports::install(ports);
  if (::Report* report = QuorbisSDK::report()) report->observer = nullptr;
}

// Does nothing when the SDK has no configuration.
void ScriptedSdk::set(const std::string& key, const nlohmann::ordered_json& value) {
  if (ConfigData* config = QuorbisSDK::Config()) config->ManuallySetConf(key, value);
}

// With no value at all the event goes out without a parameter object. One value is enough to send
// all three slots: for p1 = 5 the other two are empty.
void ScriptedSdk::send(const std::string& eventName, std::any p1, std::any p2, std::any p3) {
  if (!p1.has_value() && !p2.has_value() && !p3.has_value()) {
    EventMgr::ins().send(eventName);
    return;
  }
  EventMgr::ins().send(eventName, EventParam{std::move(p1), std::move(p2), std::move(p3)});
}

std::vector<std::string> ScriptedSdk::reportIds() const {
  std::vector<std::string> ids;
  for (const Report& r : reports_) ids.push_back(r.eventId);
  return ids;
}

// Copies the matching reports in the order they came, repeats included.
std::vector<ScriptedSdk::Report> ScriptedSdk::reportsOf(const std::string& eventId) const {
  std::vector<Report> out;
  for (const Report& r : reports_)
    if (r.eventId == eventId) out.push_back(r);
  return out;
}

// Answers the request that has waited longest and returns false when there is none. The callback
// leaves the queue before it runs, so it may ask for another video, which then waits for its own
// answer.
bool ScriptedSdk::answerVideo(bool earned) {
  if (waiting_.empty()) return false;
  std::function<void(bool)> callback = std::move(waiting_.front());
  waiting_.erase(waiting_.begin());
  if (callback) callback(earned);
  return true;
}

// The flight is recorded first, so its record exists when the callback runs. Without holdFlights
// the callback runs inside the request itself; otherwise it waits for landFlights.
void ScriptedSdk::flight(Flight flight, std::function<void()> landed) {
  flights_.push_back(flight);
  if (!holdFlights) {
    if (landed) landed();
    return;
  }
  landing_.push_back(std::move(landed));
}

// Swapping the list out first keeps the loop valid when a callback starts a new held flight; that
// one waits for the next call. With 2 flights held the result is 2, even if one had no callback.
int ScriptedSdk::landFlights() {
  std::vector<std::function<void()>> due;
  due.swap(landing_);
  for (auto& landed : due)
    if (landed) landed();
  return static_cast<int>(due.size());
}

// Null once the engine has destroyed the object, for example after a reset.
engine::SceneObject* ScriptedSdk::root() const {
  return root_.get();
}

engine::SceneObject* ScriptedSdk::uiRoot() const {
  return uiRoot_.get();
}

}  // namespace fakes
