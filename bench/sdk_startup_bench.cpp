#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/data/SharedPrefStore.h"
#include "core/util/UtilityEnv.h"
#include "platform/engine/Frame.h"
#include "platform/engine/World.h"
#include "platform/net/FrameHttp.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/events/EventMgr.h"
#include "sdk/net/ApiHost.h"
#include "sdk/settings/SdkSettings.h"
#include "tests/fakes/FakeMakerServer.h"
#include "tests/fakes/TempFolder.h"

// Wall time from the SDK root's creation to INIT_OVER against the fake maker server on the loopback: the
// pre-initialisation, "regist", the configuration apply and the game's ready callback (a new player each
// time: a fresh data folder, so the profile pull and push follow and are not counted).
static void RootToInitOver(benchmark::State& state) {
  fakes::FakeMakerServer server{fakes::FakeMakerServer::Options{.salt = fakes::kTestSalt}};
  nlohmann::ordered_json override = {{"signing", {{"salt", fakes::kTestSalt}}},
                                     {"hosts", {{"allowed", {"127.0.0.1"}}}}};
  std::ifstream in(sdk::shippedSdkSettingsFile());
  std::stringstream text;
  text << in.rdbuf();
  const auto shipped = nlohmann::ordered_json::parse(text.str());
  for (auto _ : state) {
    state.PauseTiming();
    fakes::TempFolder folder;
    engine::reset();
    core::openSharedPrefStore(folder / "data");
    utilityEnv().persistentDataPath = (folder / "data").string();
    sdk::installSdkSettings(sdk::sdkSettingsFrom(shipped, &override, nullptr));
    sdk::setMainHost(server.base());
    registerSdkComponentTypes();
    bool over = false;
    EventMgr::ins().register_(EVENT_KEY::INIT_OVER,
                              EventHandler::keyed("bench", [&over](const EventParam*) { over = true; }), &server);
    state.ResumeTiming();

    engine::SceneObject& root = engine::createObject("QuorbisSDK");
    root.addComponent<QuorbisSDKComponent>();
    QuorbisSDK::init("1.0.0", [] {}, {});
    while (!over) {
      engine::stepFrame(1.0f / 60.0f);
      if (!over) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    state.PauseTiming();
    net::shutdownFrameClient();
    engine::reset();
    core::closeSharedPrefStore();
    state.ResumeTiming();
  }
}
BENCHMARK(RootToInitOver)->Name("QuorbisSDK.rootToInitOver")->Unit(benchmark::kMillisecond)->UseRealTime();
