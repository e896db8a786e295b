#pragma once

#include "platform/media/NullAudioBackend.h"
#include "screens/audio/AudioControl.h"
#include "tests/screens/support/ScreensFixture.h"

// The audio service on the null backend, with its music source and template sound source, the core's audio
// interface installed, and the backend's clock advanced with the frames.
class AudioTest : public ScreensTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A clip of that many seconds.
  media::ClipId clip(const char* name, double seconds);
  // What the null backend holds for pool entry i.
  const media::NullAudioBackend::Voice& voice(std::size_t i) const;

  media::NullAudioBackend* backend = nullptr;
  screens::AudioControl* audio = nullptr;
};
