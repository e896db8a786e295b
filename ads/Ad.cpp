/*
 * Runs the ad layer's life cycle from configuration to shown ad. install() builds the simulated
 * networks, wraps them in adapters and publishes the manager through the SDK's ports; init() then
 * starts the configured network and preLoadAds() creates the fronts, part of them behind a timer.
 * Show requests check the configuration again on arrival and go to a front or, for rewarded video,
 * possibly to a timed grant. The manager borrows the networks, so the object that owns both must
 * destroy the manager first.
 */
#include "ads/Ad.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "ads/AdConfig.h"
#include "ads/AdHooks.h"
#include "ads/NetworkAdapters.h"
#include "ads/buttons/AdButtons.h"
#include "ads/google/GGNativeAdCompt.h"
#include "ads/rules/OriginType.h"
#include "platform/engine/Frame.h"
#include "platform/engine/Reset.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/ModalAdPresenter.h"
#include "platform/services/SimGoogleAds.h"
#include "platform/services/SimMax.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/RuntimeData.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/events/EventMgr.h"
#include "sdk/ports/Ports.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/vp_Timer.h"

namespace ads {

using sdk::ports::AD_FROM;
using sdk::ports::ADType;

// A null factory becomes NoRewardAdapters, so factory_ can be handed on without a null check.
// life_ holds the address that delayed timers reach through a weak pointer; as the last member it
// is destroyed first, before the fronts.
Ad::Ad(AdNetworks networks, std::shared_ptr<RewardAdapterFactory> factory)
    : networks_(networks),
      factory_(factory ? std::move(factory) : std::make_shared<NoRewardAdapters>()),
      life_(std::make_shared<Ad*>(this)) {}

Ad::~Ad() = default;

ADType Ad::Type() const {
  return static_cast<ADType>(adConfig().ADType());
}

// A call turned away by the verification gate leaves _isInit false, so a later call can still
// start the network.
void Ad::init() {
  if (!adConfig().IsOpenAds()) return;
  const bool verified = adHooks().isVerified();
  CommFun::Log(std::string("Ad,init,verified:") + (verified ? "True" : "False"));
  if (!verified || _isInit) return;
  if (Type() == ADType::ADMob) {
    InitializeGoogleMobileAdsSDK();
  } else if (networks_.max) {
    networks_.max->setSdkKey(VoAppConfig::current().MaxSdkKey);
    networks_.max->initialize();
  }
  _isInit = true;
  submitEvent("pb_setup_ads");
  adHooks().reportFBAction();
}

void Ad::InitializeGoogleMobileAdsSDK() {
  if (!networks_.google) return;
  networks_.google->initialize([](const std::vector<services::AdapterState>& states) {
    for (const services::AdapterState& state : states) {
      CommFun::Log("Adapter: " + state.name + (state.ready ? " is initialized." : " not ready."));
    }
  });
}

void Ad::preLoadAds() {
  CommFun::Log("Ad,preLoadAds");
  if (!adConfig().IsOpenAds() || !adHooks().isVerified()) return;
  // The timer holds a weak pointer: if the manager goes before the delay ends, the lock fails and
  // no front is made.
  std::weak_ptr<Ad*> alive = life_;
  vp_Timer::In(static_cast<float>(adConfig().PreLoadVideoDelayTime()), [alive] {
    if (const auto self = alive.lock()) (*self)->createDelayedFronts();
  });
  if (!Splash) Splash = std::make_unique<ads::Splash>(networks_.google);
  if (!Banner) Banner = std::make_unique<ads::Banner>(networks_.google);
  if (!NativeAd) NativeAd = std::make_unique<ads::NativeAd>();
}

void Ad::createDelayedFronts() {
  // Repeated preLoadAds() calls start several timers; the null checks let the later ones do
  // nothing.
  if (!RewardVideo) RewardVideo = std::make_unique<ads::RewardVideo>(Type(), factory_);
  if (!Interstitial) Interstitial = std::make_unique<ads::Interstitial>(networks_.google);
}

void Ad::ShowRewardVideo(const std::optional<std::string>& id, AD_FROM from, std::function<void(bool)> cb,
                         bool isNotSkipVideoAds) {
  Storage::setString(LOCALKEY::RWAD_LP, sdk::ports::nameOf(from));
  if (const auto report = placementReport(from)) submitEvent(std::string(*report));
  const ConfigData& config = adConfig();
  // isNotSkipVideoAds overrides the configured skip mode: with IsSkipVideoAds on, a call passing
  // true still goes to the pool and one passing false takes the timed grant below.
  if (config.IsOpenAds() && RewardVideo && (isNotSkipVideoAds || !config.IsSkipVideoAds())) {
    RewardVideo->show(id, std::move(cb));
    return;
  }
  if (Storage::getInt(LOCALKEY::CONTINUOUS_SIGN_COUNT, 0) == 0) RuntimeData::IsAutoPopSignView = true;
  // The callback moves into the timer, which does not capture the manager, so the grant does not
  // depend on the manager still existing.
  vp_Timer::In(1.0f, [cb = std::move(cb)] {
    Storage::addInt(LOCALKEY::SHOW_AD_CT, 1);
    RingStorage::day().addInt(LOCALKEY::DAILY_SHOW_REWARDAD_COUNT, 1);
    EventMgr::ins().send(EVENT_KEY::UPDATE_DAILY_ADCT);
    if (cb) cb(true);
    adHooks().checkAndShowAutoPopTipsDialog();
  });
}

bool Ad::IsRewardVideoReady() const {
  return adConfig().IsOpenAds() && RewardVideo && RewardVideo->IsReady();
}

void Ad::ShowInterstitial() {
  if (!adConfig().IsOpenAds()) return;
  CommFun::Log(std::string("Ad,ShowInterstitial,front:") + (Interstitial ? "True" : "False"));
  if (Interstitial) Interstitial->show();
}

void Ad::OpenAdInspector() {
  CommFun::Log("Adapter OpenAdInspector Error: the simulated network has no inspector");
}

namespace {

// Member order is the teardown order in reverse: ad goes first, then max and google, which it
// points to, and modal last, since both networks may have been given its address.
struct Program {
  services::ModalAdPresenter modal;
  std::unique_ptr<services::gma::SimGoogleAds> google;
  std::unique_ptr<services::max::SimMax> max;
  std::unique_ptr<Ad> ad;
  bool paused = false;
};

constexpr const char* kAppStateHook = "ads.appState";

// Never destroyed at exit: the pool unregisters from the SDK's event bus, a static that may end first. The reset
// hook tears it down while everything it refers to is alive.
std::unique_ptr<Program>& program() {
  static auto* current = new std::unique_ptr<Program>();
  return *current;
}

const engine::ResetHook resetProgram{"ads.Ad", engine::ResetLayer::Sdk, [] { program().reset(); }};

// The Google network tells its app-open ads of the app's background and foreground; here they are the
// engine's application pause (window focus, or a test's engine::setApplicationPaused).
void relayAppState() {
  Program* current = program().get();
  if (!current || !current->google) return;
  const bool paused = engine::applicationPaused();
  // Only a change is relayed: paused for three frames sends one Background, and the first frame
  // after it sends one Foreground.
  if (paused == current->paused) return;
  current->paused = paused;
  current->google->setAppState(paused ? services::gma::AppState::Background : services::gma::AppState::Foreground);
}

services::AdScenario programScenario(const std::string& settingsFile) {
  if (!settingsFile.empty()) {
    std::ifstream in(settingsFile);
    // Parsing without exceptions yields a discarded value for a missing or malformed file, which
    // then falls through to the shipped scenario.
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_discarded() && settings.is_object() && settings.contains("adScenario")) {
      return services::readAdScenario(settings["adScenario"]);
    }
  }
  return services::loadAdScenario(std::filesystem::path(MATCH3_ASSETS_DIR) / "config" / "ad-scenario.json");
}

}  // namespace

void install(const std::string& settingsFile, bool windowed) {
  auto next = std::make_unique<Program>();
  const services::AdScenario scenario = programScenario(settingsFile);
  next->google = std::make_unique<services::gma::SimGoogleAds>(scenario);
  next->max = std::make_unique<services::max::SimMax>(scenario);
  if (windowed) {
    next->google->core().setPresenter(&next->modal);
    next->max->core().setPresenter(&next->modal);
  }
  // The networks' notices reach the main thread through the platform services' queue.
  services::installMainThreadDrain();
  next->google->core().installFrameHook("services.simGoogleAds");
  next->max->core().installFrameHook("services.simMax");
  next->ad = std::make_unique<Ad>(AdNetworks{next->google.get(), next->max.get()},
                                  std::make_shared<NetworkAdapters>(next->google.get(), next->max.get()));
  // Seeding the current state keeps the first frame from relaying a change that did not happen.
  next->paused = engine::applicationPaused();
  // Frame hooks are wiring: they outlive engine::reset(), and this one does nothing without a program.
  engine::addFrameHook(engine::FramePhase::LateUpdate, kAppStateHook, [] { relayAppState(); });
  registerAdTemplateTypes();
  // Copies the installed ports, changes one field and installs them again, so ports set by other
  // modules stay in place.
  sdk::ports::Installed ports = sdk::ports::installed();
  ports.ad = next->ad.get();
  sdk::ports::install(ports);
  // Assigned last: until here installedAd() still returns an earlier manager, which is destroyed
  // now that the port points to the new one.
  program() = std::move(next);
}

Ad* installedAd() {
  return program() ? program()->ad.get() : nullptr;
}

}  // namespace ads
