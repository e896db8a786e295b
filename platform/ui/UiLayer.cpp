/*
 * Registers the template types and hooks event dispatch into the input phase. Removal must use the
 * same phase and the name "ui.input".
 */
#include "platform/ui/UiLayer.h"

#include "platform/engine/Frame.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TemplateTypes.h"

namespace ui {

void installUi() {
  registerTemplateTypes();
  engine::addFrameHook(engine::FramePhase::Input, "ui.input", [] { EventSystem::processInput(); });
}

void uninstallUi() {
  engine::removeFrameHook(engine::FramePhase::Input, "ui.input");
  EventSystem::reset();
}

}  // namespace ui
