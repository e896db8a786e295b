#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/Singleton.h"
#include "core/resource/CompleteCallBackInfo.h"
#include "core/resource/LoadVo.h"
#include "core/resource/ResourceType.h"

namespace engine {
class SceneObject;
}

// The one door through which the game loads an asset by catalogue id. It keeps one loaded entry per
// id for the whole run (a missing id is kept as an empty entry too), fills it on first use, and
// drops entries again by group or by reference count. Loads never throw: an unknown id or a missing
// asset gives an empty result and a debug line.
class LoadManager : public Singleton<LoadManager> {
 public:
  using AllLoadComplete = CompleteCallBackInfo::AllLoadComplete;

  // The loader when one exists, else nullptr (nothing is created).
  static LoadManager* existing() { return self_.get(); }

  void awake() override;

  // Registers every id the catalogue index holds at this moment, in catalogue order (it does not
  // read the catalogue itself).
  void AddAllAsset();
  // Creates and loads the entry when it is new; then offers the id to the folder's waiting callbacks.
  void Add(std::string_view id, std::string_view folder = {});

  // A new instance of the entry's template (under parent), or nullptr when it has none.
  engine::SceneObject* Load(std::string_view id, engine::SceneObject* parent = nullptr);
  // The text of a text asset ("" when none).
  std::string LoadString(std::string_view id);
  // The sprite; for an entry of kind SpriteAtlas, the frame of that name in the atlas the row names.
  std::optional<core::SpriteAsset> LoadSprite(std::string_view id);
  // The frame called item inside the atlas entry Atlas.
  std::optional<core::SpriteAsset> LoadSpriteAtlas(std::string_view Atlas, std::string_view item);
  std::optional<core::FileAsset> LoadAudioClip(std::string_view id);
  std::optional<core::FileAsset> LoadMaterial(std::string_view id);
  std::optional<core::FileAsset> LoadAnimationClip(std::string_view id);
  std::optional<core::FileAsset> LoadFont(std::string_view id);
  std::shared_ptr<const core::DataAsset> LoadScriptableObjec(std::string_view id);
  // The text of a text asset or of a configuration-object asset: what the data readers parse.
  std::optional<std::string> LoadDataText(std::string_view id);

  void LoadGroup(std::string_view id, LoadGroupType group);
  void RemoveGroup(LoadGroupType group);
  // Forgets the entry; the next load of the id loads it again.
  void Remove(std::string_view id);

  // The cached entry, or a new one built from the catalogue row that is neither loaded nor cached.
  static LoadVo Static_GetVoByName(std::string_view name);

  // Waits for the folder group; the folder names are joined by "," into its key. No id is registered.
  void AddFolderCallBack(AllLoadComplete callback, const std::vector<std::string>& folders);
  void CompleteCallBack(std::string_view id, std::string_view folder);
  void RemoveCompleteCallBack(std::string_view folder);
  void AddFolder() {}

  std::unordered_map<std::string, std::unique_ptr<LoadVo>> datas;
  std::map<LoadGroupType, std::vector<std::string>> removeModule;
  std::unordered_map<std::string, std::vector<std::shared_ptr<CompleteCallBackInfo>>> loadCompletes;

 private:
  LoadVo& entry(std::string_view id);

  inline static engine::Handle<LoadManager> self_;
};

// Reference counts of loaded ids: the entry is removed from the loader when its count returns to 0.
class ResourcesAutoRelease {
 public:
  static void Static_AddGameObject(std::string_view id);
  static void Static_RemoveGameObject(std::string_view id);
  static int countOf(std::string_view id);

  static std::unordered_map<std::string, int> m_dicInfo;
};
