/*
 * Creates dialogs and goal icons, mutes and brings back the music, and closes dialogs. The goal
 * icon maker is the one piece of shared state: it is installed from outside, used by
 * makeGoalIcon() and cleared by a reset hook.
 */
#include "screens/dialogs/DialogSupport.h"

#include "core/data/LocalData.h"
#include "core/data/UserUtility.h"
#include "core/screens_api/AniTransitionClose.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/audio/AudioControl.h"
#include "screens/dialogs/DialogTypes.h"
#include "sdk/ui/UiReport.h"

namespace screens::dialogs {
namespace {

// Stored volumes up to this count as muted already, and both duck() and restore() leave them
// alone.
constexpr float kMutedVolume = 0.01f;

// A static inside the function is built on first use, so the maker exists whichever file's static
// objects are initialised first.
GoalIconMaker& installedMaker() {
  static GoalIconMaker maker;
  return maker;
}

const engine::ResetHook resetMaker{"screens.dialogs.GoalIconMaker", engine::ResetLayer::Screens,
                                   [] { installedMaker() = nullptr; }};

engine::SceneObject* plainGoalIcon(engine::SceneObject& parent, const std::string& key, int count, int style) {
  engine::SceneObject& icon = engine::createObject("goalItem", &parent);
  icon.addComponent<ui::RectTransform>().setSizeDelta({80, 80});
  engine::SceneObject& number = engine::createObject("Num", &icon);
  number.addComponent<ui::RectTransform>().setSizeDelta({80, 40});
  ui::Text& text = number.addComponent<ui::Text>();
  // Style 2 writes the goal's key in place of the count.
  text.setText(style == 2 ? key : std::to_string(count));
  return &icon;
}

}  // namespace

engine::SceneObject* instantiateDialog(std::string_view name, const engine::Handle<engine::SceneObject>& layer) {
  // Comes before the template is instantiated, so that the dialog types are registered by then. It
  // runs on every call, even when the layer turns out to be missing.
  registerDialogTypes();
  engine::SceneObject* parent = layer.get();
  if (!parent) {
    engine::logWarning("dialog " + std::string(name) + ": its layer is missing");
    return nullptr;
  }
  return engine::instantiate("screens/dialogs/" + std::string(name), parent);
}

void buttonSound() {
  UserUtility::Instance()->OnBtnSound();
}

void report(const std::string& eventId) {
  sdk::ui::report(eventId);
}

void MusicDuck::duck() {
  // Reads the stored setting and not the live volume, so a second duck() while the music is down
  // still remembers the player's value and not 0.
  lastMusicVolume = LocalData::GetFloat("MusicVolume", 1);
  if (lastMusicVolume <= kMutedVolume) return;
  if (AudioControl* audio = AudioControl::Instance()) audio->updateMusicVolume(0);
}

void MusicDuck::restore() const {
  // Also covers a duck() that never ran, as the remembered volume is then 0.
  if (lastMusicVolume <= kMutedVolume) return;
  if (AudioControl* audio = AudioControl::Instance()) audio->updateMusicVolume(lastMusicVolume);
}

// The dialog may be destroyed during this call, when no transition could be added.
void closeWithTransition(engine::SceneObject& dialog) {
  if (AniTransitionClose* closing = AniTransitionClose::AddTo(dialog)) {
    closing->Close(1, 0.7f, 0.2f);
  } else {
    engine::destroy(dialog);
  }
}

// An empty maker is accepted and brings the plain icon back.
void setGoalIconMaker(GoalIconMaker maker) {
  installedMaker() = std::move(maker);
}

engine::SceneObject* makeGoalIcon(engine::SceneObject& parent, const std::string& key, int count, int style) {
  if (installedMaker()) return installedMaker()(parent, key, count, style);
  return plainGoalIcon(parent, key, count, style);
}

}  // namespace screens::dialogs

namespace screens::dialogs {

void spreadInRow(const std::vector<engine::SceneObject*>& icons, float spacing) {
  // The index that lies at x = 0: with two icons it is 0.5, so a spacing of 140 puts them at -70
  // and 70. The size is converted to float before 1 is taken off, because an unsigned 0 would wrap
  // around.
  const float middle = (static_cast<float>(icons.size()) - 1) / 2;
  for (std::size_t i = 0; i < icons.size(); ++i)
    icons[i]->transform().setLocalPosition({(static_cast<float>(i) - middle) * spacing, 0, 0});
}

}  // namespace screens::dialogs
