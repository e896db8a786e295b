/*
 * Hands the layer objects set on the canvas object over to statics, then refits the canvas scaler
 * to the screen. The layers are published before the canvas is looked up, so they are available
 * even when there is no canvas and the fit is skipped. A reset hook puts the statics back to their
 * starting values.
 */
#include "screens/boot/LayerControl.h"

#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "screens/boot/CanvasLayout.h"

engine::Handle<engine::SceneObject> LayerControl::BackGround;
engine::Handle<engine::SceneObject> LayerControl::GridGround;
engine::Handle<engine::SceneObject> LayerControl::LayerWindowUI;
engine::Handle<engine::SceneObject> LayerControl::LayerEffect;
engine::Handle<engine::SceneObject> LayerControl::LayerGuide;
engine::Handle<engine::SceneObject> LayerControl::NewUI;
engine::Handle<engine::SceneObject> LayerControl::Shield;
engine::Handle<engine::SceneObject> LayerControl::Loading;
engine::Handle<engine::SceneObject> LayerControl::OnlyUi;
float LayerControl::ScaleFactor = 1;

namespace {
// Each static defined above has to be covered here, since one left out would carry its old value
// over a reset.
const engine::ResetHook resetLayers{
    "screens.LayerControl", engine::ResetLayer::Screens, [] {
      for (auto* layer : {&LayerControl::BackGround, &LayerControl::GridGround, &LayerControl::LayerWindowUI,
                          &LayerControl::LayerEffect, &LayerControl::LayerGuide, &LayerControl::NewUI,
                          &LayerControl::Shield, &LayerControl::Loading, &LayerControl::OnlyUi})
        *layer = {};
      LayerControl::ScaleFactor = 1;
    }};
}  // namespace

void LayerControl::OnAwake() {
  BackGround = m_BackGround;
  GridGround = m_GridGround;
  LayerWindowUI = m_LayerWindowUI;
  LayerEffect = m_LayerEffect;
  LayerGuide = m_LayerGuide;
  NewUI = m_NewUI;
  Shield = m_Shield;
  Loading = m_Loading;
  OnlyUi = m_onlyUi;

  ui::Canvas* canvas = getComponent<ui::Canvas>();
  if (!canvas) {
    // The early return leaves ScaleFactor as it was, which is 1 at the start and after a reset.
    engine::logError("LayerControl: " + object().name() + " has no canvas scaler; the layout is left as it is");
    return;
  }
  const ui::ScreenSize screen = ui::screenSize();
  ui::CanvasScaler& scaler = canvas->scaler();
  // The scaler's reference size is an input of the fit and is overwritten with its result below,
  // so a second run would start from the fitted size.
  const screens::CanvasFit fit = screens::fitCanvas(static_cast<float>(screen.width), static_cast<float>(screen.height),
                                                    scaler.referenceWidth, scaler.referenceHeight);
  ScaleFactor = fit.scaleFactor;
  scaler.match = fit.match;
  scaler.referenceWidth = fit.referenceWidth;
  scaler.referenceHeight = fit.referenceHeight;
}
