#include "platform/media/Log.h"

#include <iostream>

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
    std::cerr << line << '\n';
  }
}

}  // namespace media
