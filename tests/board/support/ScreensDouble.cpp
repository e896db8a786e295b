/*
 * Stands in for the game's screens and audio controller by writing calls into a shared event
 * trace, so a test can check what the board asked for and in which order. Pooled objects are real
 * scene objects, parked by addGameObjPool and handed out again by getPoolObj.
 */
#include "tests/board/support/ScreensDouble.h"

#include "platform/engine/World.h"
#include "tests/board/support/EventTrace.h"

namespace boardtest {

void ScreensDouble::showNeedPlane(std::function<void()> onClosed) {
  trace_.add("screen NeedPlane");
  if (closeGoalPopupAtOnce) {
    // Runs the callback within the call, so goalPopupClose stays untouched; otherwise the test
    // must invoke it to let the board go on.
    if (onClosed) onClosed();
    return;
  }
  goalPopupClose = std::move(onClosed);
}

void ScreensDouble::showCanvasGuide(int playLevel) {
  trace_.add("screen CanvasGuide " + std::to_string(playLevel));
}

void ScreensDouble::showCanvasDead() {
  trace_.add("screen CanvasDead");
}

bool ScreensDouble::showPanelWin() {
  // Refuses a second win dialog and leaves no trace line until winDialogOpen is cleared.
  if (winDialogOpen) return false;
  winDialogOpen = true;
  trace_.add("screen PanelWin");
  return true;
}

engine::SceneObject* ScreensDouble::getPoolObj(const std::string& name, engine::SceneObject* parent) {
  if (!effectRoot_) effectRoot_ = &engine::createObject("LayerEffect");
  engine::SceneObject* under = parent ? parent : effectRoot_.get();
  std::vector<engine::Handle<engine::SceneObject>>& pool = pools_[name];
  // Takes the longest parked object first and drops handles whose object no longer exists; an
  // exhausted pool falls through to a new object.
  while (!pool.empty()) {
    engine::SceneObject* object = pool.front().get();
    pool.erase(pool.begin());
    if (!object) continue;
    object->transform().setParent(&under->transform(), false);
    object->setActive(true);
    return object;
  }
  return &engine::createObject(name + "(Clone)", under);
}

void ScreensDouble::addGameObjPool(const std::string& name, engine::SceneObject& object) {
  object.setActive(false);
  pools_[name].emplace_back(&object);
}

void ScreensDouble::playItemScore(int points, engine::Vec3) {
  trace_.add("floating score " + std::to_string(points));
}

void AudioRecorder::PlayAudioDic(std::string_view key, bool isMusic) {
  trace_.add(std::string(isMusic ? "music " : "sound ") + std::string(key));
}

void AudioRecorder::PlayAudio(int soundNumber) {
  trace_.add("sound #" + std::to_string(soundNumber));
}

}  // namespace boardtest
