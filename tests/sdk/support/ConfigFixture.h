#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/sdk/support/SdkFixture.h"

namespace sdktest {

// The common error reports (CommFun::OnError) seen while it lives, as (code, message).
struct SeenError {
  int code = 0;
  std::string message;
};

// Records every CommFun::OnError as it is reported ("pb_comm_err"), and every other report by its id.
class ErrorRecorder {
 public:
  ErrorRecorder();
  std::vector<SeenError> errors;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> others;

  int count(int code) const;
  int reportsOf(const std::string& eventId) const;
};

// Turns the SDK's debug flag on, so CommFun::Log lines reach the log capture.
void logSdkLines();

}  // namespace sdktest
