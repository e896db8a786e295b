#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/resource/ResourceAssets.h"

// Holder assets: the files that keep the assets of one folder. A holder is a JSON file
//   {"folder": "Abinside_TextAsset_Levels", "ids": ["level1", ...], "<list>": ["levels/level1.json", null, ...]}
// whose asset list runs parallel to its ids (entry i holds the asset of the i-th id, as a packed-asset
// path; null or "" is an empty slot). The id index is built once, on the first lookup.
class AddressableBase {
 public:
  virtual ~AddressableBase() = default;

  std::string folder;
  std::vector<std::string> ids;
  std::vector<std::string> assets;

  // The asset path kept for the id: nullptr when the holder does not hold the id, the empty text for
  // an empty slot. Ids past the end of the asset list have empty slots.
  const std::string* slotOf(std::string_view id);

  // The holder at a packed path (without extension), read once and then kept; nullptr (with a debug
  // line) when it is missing or malformed. listName is the holder's asset list ("textAsset", ...).
  static std::shared_ptr<AddressableBase> load(const std::string& packedPath, std::string_view listName);
  static std::shared_ptr<AddressableBase> parse(std::string_view text, std::string_view listName,
                                                std::string* error = nullptr);

 protected:
  std::unordered_map<std::string, std::size_t> m_dic;
  bool isReslove = false;
};

// The lookups of each holder kind (one holder class serves every kind; the kind picks the asset list
// and how an entry is read). A lookup of an id the holder does not hold gives nothing; an empty slot
// gives an empty asset.
namespace core {
// The asset list of the holder for a catalogue kind text; empty for a kind without assets.
std::string_view holderListName(std::string_view typeText);

std::optional<std::string> holderText(AddressableBase& holder, std::string_view id);
std::optional<std::string> holderTemplate(AddressableBase& holder, std::string_view id);
std::optional<SpriteAsset> holderSprite(AddressableBase& holder, std::string_view id);
std::shared_ptr<const SpriteAtlasAsset> holderAtlas(AddressableBase& holder, std::string_view id, bool* held);
std::shared_ptr<const DataAsset> holderData(AddressableBase& holder, std::string_view id, bool* held);
std::optional<FileAsset> holderFile(AddressableBase& holder, std::string_view id);
}  // namespace core
