/*
 * Times three separate UI costs on one crowded scene: laying out the canvases, drawing and
 * presenting a frame, and finding what lies under a point. Each benchmark builds its own
 * BusyScreen before the timed loop, so building the scene and drawing its first frame are not
 * counted. The widgets live in the engine's global world, which is how the layout and raycast
 * calls reach them without being given a screen. Building or destroying a BusyScreen resets that
 * world, so two must not be alive at once.
 */
#include "platform/engine/World.h"
#include "platform/media/Renderer.h"
#include "platform/media/Sdl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A busy screen at the reference resolution: a background, 100 panels each with a picture, a label and a
// button with its own label (300 widgets and 100 more labels), like a shop or a rank list.
struct BusyScreen {
  // The first member, so SDL video is up before the constructor makes the renderer and is shut
  // down after the renderer has gone.
  media::SdlVideo video{true};
  std::unique_ptr<media::Renderer> renderer;
  // Holds on to the renderer it is built from, so it has to be destroyed before it.
  std::unique_ptr<ui::UiRenderer> ui;

  BusyScreen() {
    // Clears whatever an earlier benchmark in the same process left in the world, before the
    // screen size is set and the canvas is made.
    engine::reset();
    ui::setScreenSize(720, 1280);
    renderer = media::Renderer::offscreen(720, 1280);
    ui = std::make_unique<ui::UiRenderer>(*renderer);
    engine::SceneObject& canvas = engine::createObject("Canvas");
    canvas.addComponent<ui::Canvas>().scaler() = {720, 1280, 1};
    engine::SceneObject& background = engine::createObject("Background", &canvas);
    background.addComponent<ui::RectTransform>().stretchToParent();
    background.addComponent<ui::Image>().setSprite("bg_main");
    const char* gems[] = {"element_1", "element_2", "element_3", "element_4", "element_5", "element_6"};
    for (int i = 0; i < 100; ++i) {
      engine::SceneObject& panel = engine::createObject("Panel" + std::to_string(i), &canvas);
      auto& box = panel.addComponent<ui::RectTransform>();
      box.setSizeDelta({170, 120});
      // Four columns 180 apart and 25 rows 46 apart; i / 4 is an integer division. Panel 0 is at
      // (-270, 560), panel 5 at (-90, 514) and panel 99 at (270, -544). Panels are 120 high, so
      // neighbouring rows overlap and the frame draws many layers.
      box.setAnchoredPosition({-270.0f + (i % 4) * 180, 560.0f - (i / 4) * 46});
      panel.addComponent<ui::CanvasGroup>().alpha = 0.9f;
      panel.addComponent<ui::Image>().setSprite("panel_bg");

      engine::SceneObject& icon = engine::createObject("Icon", &panel);
      icon.addComponent<ui::RectTransform>().setSizeDelta({48, 48});
      icon.addComponent<ui::Image>().setSprite(gems[i % 6]);

      engine::SceneObject& label = engine::createObject("Label", &panel);
      auto& labelBox = label.addComponent<ui::RectTransform>();
      labelBox.setSizeDelta({160, 30});
      labelBox.setAnchoredPosition({0, 40});
      // The number makes all 100 labels different texts, while the button captions share one.
      label.addComponent<ui::Text>().setText("第" + std::to_string(i + 1) + "名 玩家");

      engine::SceneObject& button = engine::createObject("Button", &panel);
      auto& buttonBox = button.addComponent<ui::RectTransform>();
      buttonBox.setSizeDelta({120, 40});
      buttonBox.setAnchoredPosition({0, -40});
      button.addComponent<ui::Image>().setSprite("btn_yellow");
      button.addComponent<ui::Button>();
      engine::SceneObject& caption = engine::createObject("Caption", &button);
      caption.addComponent<ui::RectTransform>().stretchToParent();
      auto& text = caption.addComponent<ui::Text>();
      text.setText("领取");
      text.fontSize = 22;
    }
    ui->drawFrame();  // sprites and text textures are made once
    renderer->present();
  }
  ~BusyScreen() {
    // The order matters: the scene's objects go first, then the UI renderer, then the renderer it
    // draws with; the video member follows when the destructor body is done.
    engine::reset();
    ui.reset();
    renderer.reset();
  }
};

void BM_LayoutBusyScreen(benchmark::State& state) {
  BusyScreen screen;
  // Nothing moves between iterations, so this is the cost of laying out an unchanged screen.
  for (auto _ : state) ui::layoutCanvases();
}
BENCHMARK(BM_LayoutBusyScreen)->Unit(benchmark::kMicrosecond);

void BM_DrawBusyScreen(benchmark::State& state) {
  BusyScreen screen;
  for (auto _ : state) {
    screen.ui->drawFrame();
    // Presenting is part of the measured time, as in a real frame.
    screen.renderer->present();
  }
}
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMillisecond);

void BM_RaycastBusyScreen(benchmark::State& state) {
  BusyScreen screen;
  // The middle of the 720 x 1280 screen.
  for (auto _ : state) benchmark::DoNotOptimize(ui::raycastAll({360, 640}));
}
BENCHMARK(BM_RaycastBusyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
