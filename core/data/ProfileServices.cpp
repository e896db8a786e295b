#include "core/data/ProfileServices.h"

namespace {
ProfileAudio* audio = nullptr;
ProfileEffectPools* pools = nullptr;
}  // namespace

ProfileAudio* ProfileAudio::installed() {
  return audio;
}
void ProfileAudio::install(ProfileAudio* next) {
  audio = next;
}
ProfileEffectPools* ProfileEffectPools::installed() {
  return pools;
}
void ProfileEffectPools::install(ProfileEffectPools* next) {
  pools = next;
}
