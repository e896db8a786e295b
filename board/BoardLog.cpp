#include "board/BoardLog.h"

#include <cstdio>

namespace board {
namespace {

void defaultSink(LogLevel level, std::string_view text) {
  if (level == LogLevel::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

LogSink& sink() {
  static LogSink current = defaultSink;
  return current;
}

}  // namespace

void logDebug(std::string_view text) {
  sink()(LogLevel::Debug, text);
}
void logError(std::string_view text) {
  sink()(LogLevel::Error, text);
}

void setLogSink(LogSink next) {
  sink() = next ? std::move(next) : LogSink(defaultSink);
}

}  // namespace board
