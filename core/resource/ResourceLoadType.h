#pragma once

#include <string>

#include "core/resource/ResourceType.h"

// The load settings asset "ResourceLoadType": the content server's base addresses. The load mode
// stays Resources: the addressable index is filled by nothing in the running game, so switching to
// it would make every load empty.
class ResourceLoadType {
 public:
  std::string AndroidURL;
  std::string IOSURL;

  static constexpr const char* PackedPath = "ResourceLoadType.json";
  static constexpr LoadMode m_type = LoadMode::Resources;

  // Read on the first request only, also when that read finds nothing (then both addresses are "").
  static const ResourceLoadType& Instance();
  static bool isReady();
};
