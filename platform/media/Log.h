#pragma once

#include <functional>
#include <string>

namespace media {

// Where the media layer's log lines go (missing files, device failures, what the null audio plays).
// By default they go to the engine's log; tests capture them by setting a sink.
using LogSink = std::function<void(const std::string& line)>;

void setLogSink(LogSink sink);  // an empty sink restores the default
void log(const std::string& line);

}  // namespace media
