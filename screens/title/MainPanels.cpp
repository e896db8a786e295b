#include "screens/title/MainPanels.h"

#include "platform/engine/World.h"
#include "screens/title/PanelMain.h"
#include "sdk/config/Constants.h"

namespace screens {
namespace {

// Inactive variants have not run a hook yet, so they are found among all components, not the active ones.
std::vector<PanelMain*> allVariants() {
  std::vector<PanelMain*> found;
  for (engine::Component* c : engine::allComponents())
    if (auto* panel = dynamic_cast<PanelMain*>(c)) found.push_back(panel);
  return found;
}

}  // namespace

PanelMain* mainPanelOfLanguage() {
  const sdk_api::ELanguage language = Constants::Language();
  for (PanelMain* panel : allVariants())
    if (panel->language == language) return panel;
  return nullptr;
}

void showMainPanel(bool show) {
  PanelMain* kept = mainPanelOfLanguage();
  for (PanelMain* panel : allVariants())
    if (panel != kept) panel->object().setActive(false);
  if (kept) kept->object().setActive(show);
}

void refreshMainPanelTexts() {
  if (PanelMain* panel = mainPanelOfLanguage()) panel->UpdateText();
}

}  // namespace screens
