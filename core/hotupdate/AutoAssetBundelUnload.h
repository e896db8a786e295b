#pragma once

#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

// A placeholder component of the boot scene: it registers itself and owns a name-to-bundle table that
// nothing fills (bundles here are cache files, see HotUpdateResource::ab).
class AutoAssetBundelUnload : public engine::Component {
 public:
  void awake() override { instance = this; }

  static inline engine::Handle<AutoAssetBundelUnload> instance;
  static inline std::map<std::string, std::string> bundles;
};
