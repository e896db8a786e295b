#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/ports/GameScreens.h"
#include "core/util/AudioControl.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace boardtest {

class EventTrace;

// The screens around the board: panels and dialogs are recorded in the trace ("screen <name>"), the goal
// pop-up closes at once unless told to stay open, and the effect pools keep their objects under an effect
// root of their own.
class ScreensDouble final : public GameScreens {
 public:
  explicit ScreensDouble(EventTrace& trace) : trace_(trace) {}

  bool closeGoalPopupAtOnce = true;
  bool mainPanelShown = false;
  bool gamePanelShown = false;
  bool effectLayerShown = true;
  bool winDialogOpen = false;
  // The goal pop-up's close action while it stays open.
  std::function<void()> goalPopupClose;

  void showMainPanel(bool show) override { mainPanelShown = show; }
  void refreshMainPanelTexts() override {}
  void showGamePanel(bool show) override { gamePanelShown = show; }
  void showEffectLayer(bool show) override { effectLayerShown = show; }
  void showNeedPlane(std::function<void()> onClosed) override;
  void showCanvasGuide(int playLevel) override;
  void showCanvasDead() override;
  bool showPanelWin() override;
  engine::SceneObject* getPoolObj(const std::string& name, engine::SceneObject* parent) override;
  void addGameObjPool(const std::string& name, engine::SceneObject& object) override;
  void playItemScore(int points, engine::Vec3 worldPosition) override;

 private:
  EventTrace& trace_;
  engine::Handle<engine::SceneObject> effectRoot_;
  std::map<std::string, std::vector<engine::Handle<engine::SceneObject>>> pools_;
};

// The audio controller: every sound and music the profile lets through, as "sound <key>" / "music <key>".
class AudioRecorder final : public AudioControl {
 public:
  explicit AudioRecorder(EventTrace& trace) : trace_(trace) {}
  void PlayAudioDic(std::string_view key, bool isMusic) override;
  void SetBGM() override {}
  void SetSound() override {}
  void PlayAudio(int soundNumber) override;

 private:
  EventTrace& trace_;
};

}  // namespace boardtest
