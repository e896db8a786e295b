/*
 * Builds a catalogue entry in two steps: the constructor copies the row's texts and derives the
 * kind, and Load() later fetches the asset. Load() finds the holder from the row's path and list
 * name, then fills the one slot that matches the kind. Load() needs id to be set, since it looks
 * the row up again.
 */
#include "core/resource/LoadVo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/resource/ResourceHolders.h"
#include "core/resource/ResourceInfo.h"
#include "core/resource/ResourceLoadType.h"
#include "core/resource/ResourceLog.h"

namespace {

void logFailure(std::string_view id) {
  core::resourceDebugLog("加载 id = " + std::string(id) + " 失败");
}

// Drops the folders and the last extension, then lowers the case: "Art/Hero.asset" gives "hero".
// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string lowerStem(const std::string& path) {
  std::string stem = std::filesystem::path(path).stem().string();
  std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::tolower(c); });
  return stem;
}

}  // namespace

LoadVo::LoadVo(std::string_view entryId) {
  const ResourceInfo* row = ResourceInfo::GetId(entryId);
  // The early return leaves even id empty; LoadManager::Add sets it afterwards so the entry still
  // carries its name.
  if (!row) {
    logFailure(entryId);
    return;
  }
  id = row->id;
  type = row->type;
  atlas = row->atlas;
  ScriptableObjectPath = row->ScriptableObjectPath;
  assetBundleName = lowerStem(ScriptableObjectPath);
  resourceType = static_cast<int>(resourceTypeFromText(type));
  loadMode = ResourceLoadType::m_type;
}

void LoadVo::Load() {
  const ResourceInfo* row = ResourceInfo::GetId(id);
  if (!row) {
    logFailure(id);
    return;
  }
  std::string_view listName = core::holderListName(row->type);
  if (listName.empty()) return;  // kinds without assets
  std::shared_ptr<AddressableBase> holder = AddressableBase::load(row->ScriptableObjectPath, listName);
  if (!holder) {
    logFailure(id);
    return;
  }
  bool held = true;
  switch (kind()) {
    case ResourceType::Font:
      font = core::holderFile(*holder, row->id);
      break;
    case ResourceType::Prefabs:
    case ResourceType::PrefabsVariant:
    case ResourceType::FBX:
      if (auto name = core::holderTemplate(*holder, row->id)) {
        // Only the template's name is stored here; LoadManager::Load makes an instance from it on
        // each call.
        prefabs = *name;
      } else {
        held = false;
      }
      break;
    case ResourceType::Sprite:
      sprite = core::holderSprite(*holder, row->id);
      held = sprite.has_value();
      break;
    case ResourceType::ScriptableObject:
      scriptableObject = core::holderData(*holder, row->id, &held);
      break;
    case ResourceType::TextAsset:
      if (auto text = core::holderText(*holder, row->id)) {
        txt = std::move(*text);
      } else {
        held = false;
      }
      break;
    case ResourceType::SpriteAtlas:
      // Looked up by the row's atlas name, unlike the other kinds, which use the row's id.
      SpriteAtlas = core::holderAtlas(*holder, row->atlas, &held);
      break;
    case ResourceType::Materials:
      material = core::holderFile(*holder, row->id);
      break;
    case ResourceType::AnimationClip:
      animationClip = core::holderFile(*holder, row->id);
      break;
    case ResourceType::AudioClip:
      audioClip = core::holderFile(*holder, row->id);
      break;
    default:
      break;
  }
  if (!held) logFailure(id);
}
