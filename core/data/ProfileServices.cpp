#include "core/data/ProfileServices.h"

namespace {
ProfileEffectPools* pools = nullptr;
}  // namespace

ProfileEffectPools* ProfileEffectPools::installed() {
  return pools;
}
void ProfileEffectPools::install(ProfileEffectPools* next) {
  pools = next;
}
