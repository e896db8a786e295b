#pragma once

namespace engine {

// True in a developer build: the compile definition MATCH3_DEVELOPER_BUILD, which the dev preset turns on and
// the release preset leaves off (cmake option MATCH3_DEVELOPER_BUILD). Every developer-only trigger (hidden
// taps, debug entries, cheats) asks this one function, never the definition itself.
bool isDeveloperBuild();

// Tests set the build kind to check both roads in every preset; `engine::reset()` restores the compiled one.
void setDeveloperBuildForTest(bool on);

}  // namespace engine
