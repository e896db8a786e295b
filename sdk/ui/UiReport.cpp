/*
 * Looks the hook up at each call, so wiring it later takes effect immediately.
 */
#include "sdk/ui/UiReport.h"

#include "sdk/CommFun.h"

namespace sdk::ui {
void report(const std::string& eventId, const std::map<std::string, std::string>& fields) {
  if (CommFun::hooks().report) CommFun::hooks().report(eventId, fields);
}
}  // namespace sdk::ui
