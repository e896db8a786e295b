#include "board/BoardLog.h"

#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"

namespace board {
namespace {

// Error lines go to the engine's log; debug lines stand for the game's silent debug log.
void defaultSink(LogLevel level, std::string_view text) {
  if (level == LogLevel::Error) engine::logError(text);
}

LogSink& sink() {
  static LogSink current = defaultSink;
  return current;
}

const engine::ResetHook resetSink{"board.BoardLog", engine::ResetLayer::Board, [] { sink() = defaultSink; }};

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
