#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "screens/audio/AudioSpace.h"

namespace screens {

// Lets a template play a clip when it is shown or clicked, after m_delay seconds of scaled time, whatever the
// profile's switches say. In mode OnClick it takes the object's button (adding one when there is none).
class PlayAudio : public engine::Component {
 public:
  enum class AudioPlayMode { Show = 0, OnClick = 1 };

  std::string m_clip;  // catalogue id of the audio clip
  AudioType audioType = AudioType::Sound;
  AudioPlayMode m_mode = AudioPlayMode::OnClick;
  float m_Volume = 1;
  bool m_loop = false;
  float m_delay = 0;

  void awake() override;
  void onEnable() override;

  void OnPlay();
  void OnClick();

 private:
  void playNow();
};

}  // namespace screens
