#pragma once

#include <functional>
#include <string_view>

// The resource layer's debug lines (a failed load, an empty holder slot). The game's debug log
// prints nothing, so by default they go nowhere; a test or a developer build installs a sink.
namespace core {

void resourceDebugLog(std::string_view line);
// Installs a sink and returns the previous one; an empty function silences the lines again.
std::function<void(std::string_view)> setResourceDebugLog(std::function<void(std::string_view)> sink);

}  // namespace core
