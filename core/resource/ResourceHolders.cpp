/*
 * Turns an id into an asset through JSON holders that are parsed once and shared.
 * AddressableBase::load fetches a holder's packed text, parse checks it and fills the parallel ids
 * and assets, and slotOf maps an id to its slot on demand. The core::holder... functions start
 * from slotOf and differ in how they read the path found there. A null slot means an unknown id
 * and an empty slot a known id without an asset, and the readers keep that difference wherever
 * their result can express it.
 */
#include "core/resource/ResourceHolders.h"

#include <nlohmann/json.hpp>

#include "core/resource/PackedAssets.h"
#include "core/resource/ResourceLog.h"
#include "platform/engine/Reset.h"

namespace {

// The map is built on first use, so a load during static initialisation already finds it. It also
// keeps null entries for holders that failed to load.
std::unordered_map<std::string, std::shared_ptr<AddressableBase>>& holders() {
  static std::unordered_map<std::string, std::shared_ptr<AddressableBase>> loaded;
  return loaded;
}

// Clearing drops only the cache's own references: a holder that a caller still shares lives on,
// while the next load reads its file again.
const engine::ResetHook resetHolders{"core.AddressableBase", engine::ResetLayer::Core, [] { holders().clear(); }};

}  // namespace

// The returned pointer aims into assets, so it holds only while that vector is unchanged. For a
// repeated id the last position wins: ids a, b, a map a to slot 2.
const std::string* AddressableBase::slotOf(std::string_view id) {
  if (!isReslove) {
    isReslove = true;
    // A short asset list is padded with empty texts so that each index stored in m_dic has a slot.
    // With 3 ids and 1 asset, slots 1 and 2 become empty.
    if (assets.size() < ids.size()) assets.resize(ids.size());
    for (std::size_t k = 0; k < ids.size(); ++k) {
      m_dic.insert_or_assign(ids[k], k);
      if (assets[k].empty()) core::resourceDebugLog("holder " + folder + ": id " + ids[k] + " has no asset");
    }
  }
  auto it = m_dic.find(std::string(id));
  return it == m_dic.end() ? nullptr : &assets[it->second];
}

// Builds a holder without touching the cache. A missing folder or asset list is accepted, but a
// missing id list or an entry of the wrong kind rejects the whole holder, so no partly filled one
// gets out.
std::shared_ptr<AddressableBase> AddressableBase::parse(std::string_view text, std::string_view listName,
                                                        std::string* error) {
  auto fail = [&](std::string why) -> std::shared_ptr<AddressableBase> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  // With exceptions turned off, malformed text yields a discarded value, which then fails the
  // object test like any other non-object.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return fail("no JSON object");
  auto holder = std::make_shared<AddressableBase>();
  if (json.contains("folder") && json["folder"].is_string()) holder->folder = json["folder"].get<std::string>();
  if (!json.contains("ids") || !json["ids"].is_array()) return fail("no id list");
  for (const auto& id : json["ids"]) {
    if (!id.is_string()) return fail("an id is no text");
    holder->ids.push_back(id.get<std::string>());
  }
  std::string list(listName);
  if (json.contains(list)) {
    if (!json[list].is_array()) return fail("the " + list + " list is no list");
    for (const auto& entry : json[list]) {
      if (entry.is_null()) {
        // A null entry still takes a place, otherwise the assets after it would shift to the wrong
        // ids.
        holder->assets.emplace_back();
      } else if (entry.is_string()) {
        holder->assets.push_back(entry.get<std::string>());
      } else {
        return fail("an entry of " + list + " is no path");
      }
    }
  }
  return holder;
}

std::shared_ptr<AddressableBase> AddressableBase::load(const std::string& packedPath, std::string_view listName) {
  // The list name is part of the key because one file parsed for "images" and for "font" gives two
  // holders with different assets.
  std::string key = packedPath + "#" + std::string(listName);
  if (auto it = holders().find(key); it != holders().end()) return it->second;
  std::shared_ptr<AddressableBase> holder;
  if (std::optional<std::string> text = core::readPackedAsset(packedPath + ".json")) {
    std::string error;
    holder = parse(*text, listName, &error);
    if (!holder) core::resourceDebugLog("holder " + packedPath + " does not parse: " + error);
  } else {
    core::resourceDebugLog("holder " + packedPath + " is missing");
  }
  // A failure is cached as well: later calls return null without reading the file or logging
  // again, until the cache is cleared.
  holders().emplace(std::move(key), holder);
  return holder;
}

namespace core {

// The result must match the JSON member name exactly, since parse looks it up as given. Both
// prefab kinds share one list.
std::string_view holderListName(std::string_view type) {
  if (type == "Prefabs" || type == "PrefabsVariant") return "prefabs";
  if (type == "FBX") return "fbx";
  if (type == "Sprite") return "images";
  if (type == "SpriteAtlas") return "spriteAtlas";
  if (type == "TextAsset") return "textAsset";
  if (type == "Font") return "font";
  if (type == "Materials") return "material";
  if (type == "AnimationClip") return "animationClip";
  if (type == "AudioClip") return "audioClip";
  if (type == "ScriptableObject") return "scriptableObject";
  return {};
}

// Nothing is returned only for an unknown id. An empty slot and an unreadable file both give the
// empty text, the latter with a debug line.
std::optional<std::string> holderText(AddressableBase& holder, std::string_view id) {
  const std::string* slot = holder.slotOf(id);
  if (!slot) return std::nullopt;
  if (slot->empty()) return std::string();
  std::optional<std::string> text = readPackedAsset(*slot);
  if (!text) resourceDebugLog("text asset " + *slot + " is missing");
  return text ? std::move(*text) : std::string();
}

// Hands out the stored path itself and opens no file, so a path to a missing asset is returned
// like any other.
std::optional<std::string> holderTemplate(AddressableBase& holder, std::string_view id) {
  const std::string* slot = holder.slotOf(id);
  if (!slot) return std::nullopt;
  return *slot;
}

// The sprite is named after the id, not the file, and its rectangle comes from the PNG header.
std::optional<SpriteAsset> holderSprite(AddressableBase& holder, std::string_view id) {
  const std::string* slot = holder.slotOf(id);
  if (!slot || slot->empty()) return std::nullopt;
  std::optional<std::filesystem::path> file = findPackedAsset(*slot);
  std::optional<PixelRect> bounds = file ? pngBounds(*file) : std::nullopt;
  if (!bounds) {
    resourceDebugLog("sprite " + *slot + " is missing or no PNG");
    return std::nullopt;
  }
  return SpriteAsset{std::string(id), *file, *bounds};
}

// Since null can mean an unknown id, an empty slot or a failed read, held reports whether the id
// was known. It is written on each call, so it must point to a bool.
std::shared_ptr<const SpriteAtlasAsset> holderAtlas(AddressableBase& holder, std::string_view id, bool* held) {
  const std::string* slot = holder.slotOf(id);
  *held = slot != nullptr;
  if (!slot || slot->empty()) return nullptr;
  std::optional<std::filesystem::path> file = findPackedAsset(*slot);
  auto atlas = file ? SpriteAtlasAsset::read(std::string(id), *file) : nullptr;
  if (!atlas) resourceDebugLog("sprite atlas " + *slot + " is missing or unusable");
  return atlas;
}

// Follows the same held rule as holderAtlas, and returns the located file together with its text.
std::shared_ptr<const DataAsset> holderData(AddressableBase& holder, std::string_view id, bool* held) {
  const std::string* slot = holder.slotOf(id);
  *held = slot != nullptr;
  if (!slot || slot->empty()) return nullptr;
  std::optional<std::filesystem::path> file = findPackedAsset(*slot);
  std::optional<std::string> text = file ? readPackedAsset(*slot) : std::nullopt;
  if (!text) {
    resourceDebugLog("data asset " + *slot + " is missing");
    return nullptr;
  }
  return std::make_shared<const DataAsset>(DataAsset{*file, std::move(*text)});
}

// Checks only that the file can be located; its content is not read here.
std::optional<FileAsset> holderFile(AddressableBase& holder, std::string_view id) {
  const std::string* slot = holder.slotOf(id);
  if (!slot || slot->empty()) return std::nullopt;
  std::optional<std::filesystem::path> file = findPackedAsset(*slot);
  if (!file) {
    resourceDebugLog("asset " + *slot + " is missing");
    return std::nullopt;
  }
  return FileAsset{*file};
}

}  // namespace core
