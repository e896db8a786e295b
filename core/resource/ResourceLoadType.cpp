/*
 * Reads the load settings once and shares them. Instance fills the slot from the packed JSON, and
 * isReady looks at the slot without causing a read.
 */
#include "core/resource/ResourceLoadType.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "core/resource/PackedAssets.h"
#include "core/resource/ResourceLog.h"
#include "platform/engine/Reset.h"

namespace {
// The optional tells "not read yet" apart from "read, but both addresses are empty".
std::optional<ResourceLoadType>& slot() {
  static std::optional<ResourceLoadType> instance;
  return instance;
}

const engine::ResetHook resetResourceLoadType{"core.ResourceLoadType", engine::ResetLayer::Core,
                                              [] { slot().reset(); }};

// Testing for the member first matters, as indexing a const JSON object with an absent key is not
// allowed.
std::string textMember(const nlohmann::json& json, const char* name) {
  return json.contains(name) && json[name].is_string() ? json[name].get<std::string>() : std::string();
}
}  // namespace

// The reference points into the slot and ends when the reset hook empties it.
const ResourceLoadType& ResourceLoadType::Instance() {
  if (slot()) return *slot();
  ResourceLoadType settings;
  if (std::optional<std::string> text = core::readPackedAsset(PackedPath)) {
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_object()) {
      settings.AndroidURL = textMember(json, "AndroidURL");
      settings.IOSURL = textMember(json, "IOSURL");
    } else {
      core::resourceDebugLog(std::string(PackedPath) + " is no JSON object");
    }
  }
  return slot().emplace(std::move(settings));
}

bool ResourceLoadType::isReady() {
  return slot().has_value();
}
