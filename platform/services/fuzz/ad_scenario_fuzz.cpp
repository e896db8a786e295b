// Feeds arbitrary bytes to the ad scenario reader, as a settings file would: it may log, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/Log.h"
#include "platform/services/AdScenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool quiet = (engine::setLogSink([](engine::LogLevel, std::string_view) {}), true);
  (void)quiet;
  nlohmann::json settings = nlohmann::json::parse(reinterpret_cast<const char*>(data),
                                                  reinterpret_cast<const char*>(data) + size, nullptr, false);
  if (settings.is_discarded()) return 0;
  services::AdScenario scenario = services::readAdScenario(
      settings.is_object() && settings.contains("adScenario") ? settings["adScenario"] : settings);
  for (const auto& [unit, script] : scenario.units) (void)script.revenueUnits();
  return 0;
}
