#pragma once

class ConfigData;

namespace ads {

// The run's configuration store, or an empty one (every key at its default) before the store exists.
const ConfigData& adConfig();

}  // namespace ads
