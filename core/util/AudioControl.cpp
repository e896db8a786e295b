/*
 * Keeps one non-owning pointer, so an installed audio service must stay alive until it is
 * replaced, uninstalled or reset.
 */
#include "core/util/AudioControl.h"
#include "platform/engine/Reset.h"

namespace {
AudioControl* current = nullptr;
const engine::ResetHook resetAudioControl{"core.AudioControl", engine::ResetLayer::Core, [] { current = nullptr; }};
}  // namespace

AudioControl* AudioControl::installed() {
  return current;
}
void AudioControl::install(AudioControl* audio) {
  current = audio;
}
