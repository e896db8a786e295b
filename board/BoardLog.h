#pragma once

#include <functional>
#include <string>
#include <string_view>

// Log lines of the board. Debug lines stand for the game's silent debug log: they go to the sink
// (so tests can read them) but print nothing by default. Error lines go to the engine's log by default.
namespace board {

enum class LogLevel { Debug, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void logDebug(std::string_view text);
void logError(std::string_view text);

// Replaces the sink; an empty function restores the default one.
void setLogSink(LogSink sink);

}  // namespace board
