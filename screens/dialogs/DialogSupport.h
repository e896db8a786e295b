#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

// What every level-flow dialog does the same way: made from its template under a layer, the click sound,
// reports, the music ducked while it is open, the closing transition, and the goal icons it shows.
namespace screens::dialogs {

// The template under assets/screens/dialogs/ (e.g. "NeedPlane"), instantiated under the layer; the dialog's
// component T on its root, or nullptr (with one log line) when the template or the layer is missing.
template <class T>
T* openDialog(std::string_view name, const engine::Handle<engine::SceneObject>& layer);
engine::SceneObject* instantiateDialog(std::string_view name, const engine::Handle<engine::SceneObject>& layer);

void buttonSound();
// An event of the report module (nothing while none is wired).
void report(const std::string& eventId);

// The music ducking of the result dialogs: duck() reads the stored "MusicVolume" (default 1) and, when it is
// above 0.01, sets the live music volume to 0 (not stored); restore() puts the live volume back to what was
// read, under the same condition.
struct MusicDuck {
  float lastMusicVolume = 0;
  void duck();
  void restore() const;
};

// The dialog's closing: the closing transition with (1, 0.7, 0.2), which destroys the object at its end
// (destroyed at once when no transition is installed).
void closeWithTransition(engine::SceneObject& dialog);

// The goal icon of a dialog: the HUD's goal entry template initialised with (key, count, style) under
// parent. The HUD installs its maker; until then a plain entry named "goalItem" holding a text "Num" with
// the count stands in. Styles: 2 the tick (win), 3 the count on the result background (fail), 4 the intro.
using GoalIconMaker =
    std::function<engine::SceneObject*(engine::SceneObject& parent, const std::string& key, int count, int style)>;
void setGoalIconMaker(GoalIconMaker maker);
engine::SceneObject* makeGoalIcon(engine::SceneObject& parent, const std::string& key, int count, int style);

// Lays the icons out in one row centred on their parent, `spacing` apart.
void spreadInRow(const std::vector<engine::SceneObject*>& icons, float spacing);

template <class T>
T* openDialog(std::string_view name, const engine::Handle<engine::SceneObject>& layer) {
  engine::SceneObject* made = instantiateDialog(name, layer);
  return made ? made->getComponent<T>() : nullptr;
}

}  // namespace screens::dialogs
