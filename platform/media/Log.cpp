/*
 * Passes each media log line to the sink in force, or to the engine's log without one.
 */
#include "platform/media/Log.h"

#include "platform/engine/Log.h"

namespace media {
namespace {
LogSink& sink() {
  static LogSink current;
  return current;
}
}  // namespace

void setLogSink(LogSink s) {
  sink() = std::move(s);
}

void log(const std::string& line) {
  if (sink()) {
    sink()(line);
  } else {
    engine::logInfo(line);
  }
}

}  // namespace media
