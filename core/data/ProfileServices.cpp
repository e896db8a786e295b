/*
 * Keeps the pointer through which Tool::setObjToObjPool reaches the effect pools; it is not owned,
 * and a core-layer reset clears it.
 */
#include "core/data/ProfileServices.h"
#include "platform/engine/Reset.h"

namespace {
ProfileEffectPools* pools = nullptr;
const engine::ResetHook resetPools{"core.ProfileEffectPools", engine::ResetLayer::Core, [] { pools = nullptr; }};
}  // namespace

ProfileEffectPools* ProfileEffectPools::installed() {
  return pools;
}
void ProfileEffectPools::install(ProfileEffectPools* next) {
  pools = next;
}
