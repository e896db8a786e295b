#pragma once

#include "core/util/AudioControl.h"

namespace screens {

// The core's audio interface over the screens' audio service: the profile's plays by key, its switch
// notices (empty) and the utility library's interface sounds by number, of which only 1, the close button,
// is named.
class AudioPort final : public ::AudioControl {
 public:
  void PlayAudioDic(std::string_view key, bool isMusic) override;
  void SetBGM() override;
  void SetSound() override;
  void PlayAudio(int soundNumber) override;
};

}  // namespace screens
