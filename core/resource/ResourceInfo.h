#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One row of the resource catalogue: where the asset of a catalogue id is kept.
class ResourceInfo {
 public:
  std::string id;                    // the catalogue id, unique
  std::string type;                  // the asset kind text (see ResourceType)
  std::string AssetBundleName;       // the asset's folder
  std::string atlas;                 // a sprite in an atlas: the atlas' id; an atlas row: the atlas name
  std::string ScriptableObjectPath;  // the holder asset, relative to the packed assets, without extension
  std::string AddressablePath;       // the same holder's key in the addressable mode

  // The row of the id, or nothing. The first call reads the catalogue "Resource" into ListDic
  // (a later row with the same id replaces an earlier one); later calls only look up.
  static const ResourceInfo* GetId(std::string_view id);

  // Rows by id, and the ids in catalogue order (a replaced row keeps its first place).
  static std::unordered_map<std::string, ResourceInfo> ListDic;
  static std::vector<std::string> ListOrder;
  static bool isReslove;

  // Forgets the index, so the next lookup reads the catalogue again.
  static void resetForTest();
};

// The catalogue asset "Resource": one sheet of rows.
struct Resource {
  std::vector<ResourceInfo> m_sheet1;

  static constexpr const char* PackedPath = "Resource.asset";
  // The catalogue from its packed asset; empty (with an error line) when it is missing or unreadable.
  static Resource load();
  // The catalogue in a text of the data-asset form; nothing when the text does not parse.
  static std::optional<Resource> parse(std::string_view text, std::string* error = nullptr);
};
