/*
 * Falls back to one shared static, so the returned reference is valid before a store exists.
 */
#include "ads/AdConfig.h"

#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"

namespace ads {

const ConfigData& adConfig() {
  static const ConfigData empty;
  const ConfigData* current = sdk::config::currentConfig();
  return current ? *current : empty;
}

}  // namespace ads
