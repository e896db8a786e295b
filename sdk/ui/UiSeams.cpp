/*
 * Holds the one set of seams and checks that an entry is set before calling it, so callers of the
 * getters need no checks of their own.
 */
#include "sdk/ui/UiSeams.h"

#include "platform/engine/Reset.h"
#include "sdk/CommFun.h"

namespace sdk::ui {

UiSeams& uiSeams() {
  static UiSeams seams;
  return seams;
}

namespace {
// Assigns a fresh value to the same object, so references obtained from uiSeams() stay valid
// across a reset.
const engine::ResetHook resetSeams{"sdk.ui.UiSeams", engine::ResetLayer::Sdk, [] { uiSeams() = UiSeams{}; }};
}

bool hasConfig() {
  return uiSeams().hasConfig && uiSeams().hasConfig();
}

bool isScoreModel() {
  return hasConfig() && uiSeams().isScoreModel && uiSeams().isScoreModel();
}

std::optional<std::string> configText(std::string_view key) {
  if (!hasConfig() || !uiSeams().configText) return std::nullopt;
  return uiSeams().configText(key);
}

int configInt(std::string_view key) {
  std::optional<std::string> text = configText(key);
  return text ? CommFun::Str2Int(*text) : 0;
}

int resPathId() {
  return uiSeams().resPathId ? uiSeams().resPathId() : 1;
}

}  // namespace sdk::ui
