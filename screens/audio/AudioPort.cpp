/*
 * Forwards the core's audio calls to the screens' audio service, where a missing service makes
 * each of them do nothing.
 */
#include "screens/audio/AudioPort.h"

#include <string>

#include "platform/engine/Log.h"
#include "screens/audio/AudioControl.h"

namespace screens {

void AudioPort::PlayAudioDic(std::string_view key, bool isMusic) {
  // The screens:: qualifier is needed: inside this class a plain AudioControl names the base
  // class, ::AudioControl.
  screens::AudioControl::PlayAudioDic(key, isMusic);
}

void AudioPort::SetBGM() {
  if (screens::AudioControl* audio = screens::AudioControl::Instance()) audio->SetBGM({});
}

void AudioPort::SetSound() {
  if (screens::AudioControl* audio = screens::AudioControl::Instance()) audio->SetSound({});
}

void AudioPort::PlayAudio(int soundNumber) {
  if (soundNumber == 1) {
    screens::AudioControl::PlayAudioDic("关闭按钮", false);
    return;
  }
  engine::logWarning("Commonfun.PlayAudio: sound number " + std::to_string(soundNumber) +
                     " is not named; nothing plays");
}

}  // namespace screens
