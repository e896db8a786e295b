// The SDK panels: one prompt opened to the end of its show animation ("UI_SHOW") and closed until its
// object is gone, headless at 60 frames a second of game time.
#include <benchmark/benchmark.h>

#include "platform/engine/Frame.h"
#include "platform/engine/World.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiLayer.h"
#include "sdk/events/EventMgr.h"
#include "sdk/lang/Language.h"
#include "sdk/ui/LoadMgr.h"
#include "sdk/ui/PromptCompt.h"
#include "sdk/ui/SdkUiTypes.h"
#include "sdk/ui/UIMgr.h"
#include "sdk/ui/UiApiServices.h"

namespace {

void setUpPanels() {
  engine::reset();
  ui::uninstallUi();
  // The size is set between removing the old UI and installing the new one, so the layer is
  // installed with 720 by 1280 already in place.
  ui::setScreenSize(720, 1280);
  ui::installUi();
  sdk::ui::registerSdkUiTypes();
  sdk::serveUiApi();
  LoadMgr::ins().init();
  Language::Init();
  UIMgr::ins().createSdkRoot("wz");
  UIMgr::ins().PreLoadAB({});
}

void BM_PromptOpenToShownAndClosedToGone(benchmark::State& state) {
  setUpPanels();
  bool shown = false;
  EventMgr::ins().register_(EVENT_KEY::UI_SHOW,
                            EventHandler::keyed("bench.show", [&](const EventParam*) { shown = true; }), &shown);
  std::int64_t frames = 0;
  for (auto _ : state) {
    // The last round left the flag true. Without clearing it the first wait would be skipped, and
    // hide would be called before the panel had been shown.
    shown = false;
    // A weak handle: it turns false once the panel's object is destroyed, which is what ends the
    // second wait.
    engine::Handle<PromptCompt> prompt;
    UIMgr::ins().showUI<PromptCompt>("PromptPanel", [&](PromptCompt& p) {
      p.init("恭喜你获得奖励");
      prompt = &p;
    });
    while (!shown) {
      engine::stepFrame(1.0f / 60);
      ++frames;
    }
    prompt->hide(false);
    while (prompt) {
      engine::stepFrame(1.0f / 60);
      ++frames;
    }
  }
  // This is the mean per open and close: 400 frames over 10 rounds would give 40.
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
  engine::reset();
  ui::uninstallUi();
}
BENCHMARK(BM_PromptOpenToShownAndClosedToGone)->Unit(benchmark::kMicrosecond);

}  // namespace
