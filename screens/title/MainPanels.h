#pragma once

class PanelMain;

// The board's view of the title: the variant of the app's language is the one shown; the other one is kept
// inactive (and so never runs its start sequence or starts the SDK).
namespace screens {

// The title variant of the app's language among the scene's title screens (active or not), or nullptr.
PanelMain* mainPanelOfLanguage();
// Shows or hides that variant; every other variant is hidden.
void showMainPanel(bool show);
// PanelMain.UpdateText of that variant.
void refreshMainPanelTexts();

}  // namespace screens
