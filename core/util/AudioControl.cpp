#include "core/util/AudioControl.h"

namespace {
AudioControl* current = nullptr;
}

AudioControl* AudioControl::installed() {
  return current;
}
void AudioControl::install(AudioControl* audio) {
  current = audio;
}
