#pragma once

#include <map>
#include <string>

namespace sdk::ui {
// Reports an SDK event through the reporting module's hook; nothing while none is wired.
void report(const std::string& eventId, const std::map<std::string, std::string>& fields = {});
}  // namespace sdk::ui
