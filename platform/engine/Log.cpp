/*
 * Passes log lines to one process-wide sink, or to stderr while that sink is empty. The level
 * functions all go through writeLog, which looks the sink up anew for every line, so a swap by
 * setLogSink takes effect from the next line. LogCapture is built on that swap and puts back the
 * sink it found, so captures that overlap must end in reverse order of their start.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

LogSink& currentSink() {
  static LogSink sink;
  return sink;
}

}  // namespace

void printLogLine(LogLevel level, std::string_view text) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // A string_view need not end in a null character, so the length is passed as the precision.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void writeLog(LogLevel level, std::string_view text) {
  if (const LogSink& sink = currentSink()) {
    sink(level, text);
  } else {
    printLogLine(level, text);
  }
}

void logInfo(std::string_view text) {
  writeLog(LogLevel::Info, text);
}
void logWarning(std::string_view text) {
  writeLog(LogLevel::Warning, text);
}
void logError(std::string_view text) {
  writeLog(LogLevel::Error, text);
}

LogSink setLogSink(LogSink sink) {
  LogSink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

LogCapture::LogCapture() {
  // The sink holds this, so the capture must stay at its address while installed.
  previous_ = setLogSink([this](LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() {
  setLogSink(std::move(previous_));
}

bool LogCapture::contains(std::string_view exactLine) const {
  // Stored texts carry no "error: " or "warning: " prefix, so exactLine must not either.
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == exactLine; });
}

bool LogCapture::containsText(std::string_view part) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.text.find(part) != std::string::npos; });
}

int LogCapture::count(LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace engine
