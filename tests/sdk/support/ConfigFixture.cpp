#include "tests/sdk/support/ConfigFixture.h"

#include "sdk/CommFun.h"

namespace sdktest {

ErrorRecorder::ErrorRecorder() {
  CommFun::hooks().report = [this](const std::string& id, const std::map<std::string, std::string>& fields) {
    if (id != "pb_comm_err") {
      others.emplace_back(id, fields);
      return;
    }
    const std::string text = fields.count("ErrMsg") ? fields.at("ErrMsg") : std::string();
    SeenError seen;
    // "Code:<code>|Msg:<message>"
    const auto bar = text.find('|');
    seen.code = std::atoi(text.substr(5, bar == std::string::npos ? std::string::npos : bar - 5).c_str());
    if (bar != std::string::npos && text.size() > bar + 5) seen.message = text.substr(bar + 5);
    errors.push_back(seen);
  };
}

int ErrorRecorder::count(int code) const {
  int n = 0;
  for (const auto& e : errors) n += e.code == code;
  return n;
}

int ErrorRecorder::reportsOf(const std::string& eventId) const {
  int n = 0;
  for (const auto& [id, fields] : others) n += id == eventId;
  return n;
}

void logSdkLines() {
  CommFun::hooks().isDebug = [] { return true; };
}

}  // namespace sdktest
