/*
 * Keeps the build kind in a variable that starts at the compiled value, can be overridden at run
 * time, and is put back by the hook registered during static initialization.
 */
#include "platform/engine/BuildKind.h"

#include "platform/engine/Reset.h"

namespace engine {
namespace {

#ifdef MATCH3_DEVELOPER_BUILD
constexpr bool kCompiledDeveloperBuild = true;
#else
constexpr bool kCompiledDeveloperBuild = false;
#endif

bool developerBuild = kCompiledDeveloperBuild;

const ResetHook resetBuildKind{"engine.BuildKind", ResetLayer::Platform,
                               [] { developerBuild = kCompiledDeveloperBuild; }};

}  // namespace

bool isDeveloperBuild() {
  return developerBuild;
}
void setDeveloperBuildForTest(bool on) {
  developerBuild = on;
}

}  // namespace engine
