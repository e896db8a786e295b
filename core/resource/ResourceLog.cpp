/*
 * Passes debug lines to one replaceable sink, shared through a function-local static.
 */
#include "core/resource/ResourceLog.h"

#include <utility>
#include "platform/engine/Reset.h"

namespace core {
namespace {
std::function<void(std::string_view)>& sink() {
  static std::function<void(std::string_view)> current;
  return current;
}
const engine::ResetHook resetSink{"core.ResourceLog", engine::ResetLayer::Core, [] { sink() = nullptr; }};
}  // namespace

void resourceDebugLog(std::string_view line) {
  // Calling an empty std::function would throw, hence the test.
  if (sink()) sink()(line);
}

// Returning the old sink lets a caller restore it afterwards.
std::function<void(std::string_view)> setResourceDebugLog(std::function<void(std::string_view)> next) {
  return std::exchange(sink(), std::move(next));
}

}  // namespace core
