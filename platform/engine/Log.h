#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Receives every log line. The default sink prints to stderr.
using LogSink = std::function<void(LogLevel, std::string_view)>;

void logInfo(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);
void writeLog(LogLevel level, std::string_view text);

// Installs a sink and returns the one it replaces; an empty sink restores the default.
LogSink setLogSink(LogSink sink);
void printLogLine(LogLevel level, std::string_view text);

// Collects the log for as long as it lives (tests assert texts exactly); restores the previous sink after.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  bool contains(std::string_view exactLine) const;
  bool containsText(std::string_view part) const;  // any line containing part
  int count(LogLevel level) const;
  void clear() { lines_.clear(); }

 private:
  LogSink previous_;
  std::vector<Line> lines_;
};

}  // namespace engine
