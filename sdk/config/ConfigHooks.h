#pragma once

#include <cstdint>
#include <functional>
#include <string>

class ConfigData;

// What the configuration reads of, and hands to, modules built above it (the facade, the image loader, the
// reward layer). Every entry may be empty; then the answer is that of a run in which the module does not exist
// yet. The modules set their entries when they start. Cleared by engine::reset().
namespace sdk::config {

struct ConfigHooks {
  // The facade's OnConfigUpdate: applies the configuration to the SDK.
  std::function<void()> onConfigUpdate;
  // Whole seconds since the facade's pre-initialisation (the "Interval" of reports); empty: 0.
  std::function<std::int64_t()> secondsSinceStart;
  // Starts the download of a picture into the image cache (promoted games' banners and icons).
  std::function<void(const std::string& url)> prefetchImage;
  // The facade's step-state record: whether it exists, and its count of surprise draws.
  std::function<int()> surpriseDrawCount;  // empty or -1: no record
};

ConfigHooks& configHooks();

// The configuration store of the run (the facade's QuorbisSDK.Config), or nullptr before one exists. Set by
// AcquireConfig while it lives.
ConfigData* currentConfig();
void setCurrentConfig(ConfigData* config);

}  // namespace sdk::config
