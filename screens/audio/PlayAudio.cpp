/*
 * Waits for a show or a click, then plays its clip after the delay through the audio service. Both
 * triggers go through OnPlay, which schedules playNow; the service and the clip are looked up only
 * when that runs.
 */
#include "screens/audio/PlayAudio.h"

#include "core/schedule/DelayFunction.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "screens/audio/AudioControl.h"

namespace screens {

void PlayAudio::awake() {
  // The mode is read once here for the click handler, so switching to OnClick after awake adds no
  // handler.
  if (m_mode != AudioPlayMode::OnClick) return;
  ui::Button* button = getComponent<ui::Button>();
  if (!button) button = &object().addComponent<ui::Button>();
  button->onClick.add(engine::Callback<>::bind(*this, &PlayAudio::OnClick));
}

void PlayAudio::onEnable() {
  if (m_mode == AudioPlayMode::Show) OnPlay();
}

void PlayAudio::OnPlay() {
  DelayFunction::Static_RunFunctionForSeconds(DelayFunction::VoidDelegate::bind(*this, &PlayAudio::playNow), &object(),
                                              m_delay);
}

void PlayAudio::OnClick() {
  OnPlay();
}

void PlayAudio::playNow() {
  AudioControl* audio = AudioControl::Instance();
  if (!audio) return;
  const media::ClipId clip = audio->clipOf(m_clip);
  if (audioType == AudioType::BGM) {
    AudioControl::PlayBGM(clip, m_Volume, m_loop);
  } else {
    // The loop flag is honoured here, unlike for sounds played by key. A looping sound keeps its
    // pool source busy while it plays.
    AudioControl::PlaySound(clip, m_Volume, m_loop);
  }
}

}  // namespace screens
