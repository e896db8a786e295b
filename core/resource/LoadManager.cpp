/*
 * Keeps one LoadVo per id in datas and answers the typed load calls from its slots. Those calls go
 * through entry(), which adds an id on first use, so a failed load is also cached and is not tried
 * again until Remove drops it. RemoveGroup and the reference counts in ResourcesAutoRelease are
 * two separate routes to Remove, and neither consults the other. Folder callbacks wait in
 * loadCompletes and are driven by Add when it is given a folder.
 */
#include "core/resource/LoadManager.h"

#include <algorithm>

#include "core/resource/ResourceHolders.h"
#include "core/resource/ResourceInfo.h"
#include "core/resource/ResourceLoadType.h"
#include "platform/engine/Reset.h"
#include "platform/engine/Templates.h"

void LoadManager::awake() {
  Singleton<LoadManager>::awake();
  // existing() reads this handle, so static callers such as the table source and the reference
  // counts find the loader only from here on.
  self_ = this;
}

void LoadManager::AddAllAsset() {
  std::vector<std::string> ids = ResourceInfo::ListOrder;
  for (const std::string& id : ids) Add(id);
}

void LoadManager::Add(std::string_view id, std::string_view folder) {
  std::string key(id);
  if (!datas.contains(key)) {
    auto vo = std::make_unique<LoadVo>(id);
    vo->id = key;  // an id without a row is still cached under its name
    // The map owns entries through unique_ptr, so this reference, and those entry() hands out,
    // survive a rehash caused by adding other ids. They end when Remove drops the id itself.
    LoadVo& stored = *datas.emplace(key, std::move(vo)).first->second;
    stored.Load();
  }
  // Runs for an id that was already cached too, so a waiting record can tick off an item loaded
  // earlier.
  if (!folder.empty()) CompleteCallBack(id, folder);
}

LoadVo& LoadManager::entry(std::string_view id) {
  std::string key(id);
  if (!datas.contains(key)) Add(id);
  return *datas.at(key);
}

engine::SceneObject* LoadManager::Load(std::string_view id, engine::SceneObject* parent) {
  const std::string name = entry(id).prefabs;
  if (name.empty()) return nullptr;
  return engine::instantiate(name, parent);
}

std::string LoadManager::LoadString(std::string_view id) {
  return entry(id).txt;
}

std::optional<core::SpriteAsset> LoadManager::LoadSprite(std::string_view id) {
  LoadVo& vo = entry(id);
  if (vo.kind() == ResourceType::SpriteAtlas) {
    // The row's atlas is itself a catalogue id with its own entry. For an id "coin" whose row
    // names atlas "ui", the entry "ui" is loaded and asked for its frame "coin".
    std::string atlas = vo.atlas;
    return LoadSpriteAtlas(atlas, id);
  }
  return vo.sprite;
}

std::optional<core::SpriteAsset> LoadManager::LoadSpriteAtlas(std::string_view Atlas, std::string_view item) {
  const auto& atlas = entry(Atlas).SpriteAtlas;
  if (!atlas) return std::nullopt;
  return atlas->GetSprite(item);
}

std::optional<core::FileAsset> LoadManager::LoadAudioClip(std::string_view id) {
  return entry(id).audioClip;
}
std::optional<core::FileAsset> LoadManager::LoadMaterial(std::string_view id) {
  return entry(id).material;
}
std::optional<core::FileAsset> LoadManager::LoadAnimationClip(std::string_view id) {
  return entry(id).animationClip;
}
std::optional<core::FileAsset> LoadManager::LoadFont(std::string_view id) {
  return entry(id).font;
}
std::shared_ptr<const core::DataAsset> LoadManager::LoadScriptableObjec(std::string_view id) {
  return entry(id).scriptableObject;
}

std::optional<std::string> LoadManager::LoadDataText(std::string_view id) {
  LoadVo& vo = entry(id);
  if (vo.kind() == ResourceType::TextAsset && !vo.txt.empty()) return vo.txt;
  if (vo.kind() == ResourceType::ScriptableObject && vo.scriptableObject) return vo.scriptableObject->text;
  return std::nullopt;
}

void LoadManager::LoadGroup(std::string_view id, LoadGroupType group) {
  // The entry is registered and loaded; no instance is made, since nothing would hold it.
  Add(id);
  // Each id is listed once per group, however often it is requested, but may be listed in several
  // groups; removing one of those groups drops the entry for all of them.
  std::vector<std::string>& ids = removeModule[group];
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.emplace_back(id);
}

void LoadManager::RemoveGroup(LoadGroupType group) {
  auto it = removeModule.find(group);
  if (it == removeModule.end()) return;
  // The list is moved out and the group erased before the entries go, so the loop does not depend
  // on removeModule. Ids already removed elsewhere are skipped by Remove.
  std::vector<std::string> ids = std::move(it->second);
  removeModule.erase(it);
  for (const std::string& id : ids) Remove(id);
}

void LoadManager::Remove(std::string_view id) {
  auto it = datas.find(std::string(id));
  if (it == datas.end()) return;
  it->second->target.reset();
  datas.erase(it);
}

LoadVo LoadManager::Static_GetVoByName(std::string_view name) {
  if (LoadManager* loader = existing())
    if (auto it = loader->datas.find(std::string(name)); it != loader->datas.end()) return *it->second;
  return LoadVo(name);
}

void LoadManager::AddFolderCallBack(AllLoadComplete callback, const std::vector<std::string>& folders) {
  std::string key;
  // Folder order is part of the key: "a" then "b" gives "a,b", which differs from "b,a".
  // CompleteCallBack must be given the same joined text to find the group.
  for (const std::string& folder : folders) {
    if (!key.empty()) key += ',';
    key += folder;
  }
  loadCompletes[key].push_back(std::make_shared<CompleteCallBackInfo>(std::vector<std::string>{}, std::move(callback)));
}

void LoadManager::CompleteCallBack(std::string_view id, std::string_view folder) {
  auto it = loadCompletes.find(std::string(folder));
  if (it == loadCompletes.end() || it->second.empty()) return;
  // Call may erase this group from loadCompletes, so the local shared_ptr keeps the record alive
  // until its own method has returned.
  std::shared_ptr<CompleteCallBackInfo> first = it->second.front();
  std::string item(id), key(folder);
  first->Call(item, key);
}

void LoadManager::RemoveCompleteCallBack(std::string_view folder) {
  loadCompletes.erase(std::string(folder));
}

std::unordered_map<std::string, int> ResourcesAutoRelease::m_dicInfo;

namespace {
const engine::ResetHook resetAutoRelease{"core.ResourcesAutoRelease", engine::ResetLayer::Core,
                                         [] { ResourcesAutoRelease::m_dicInfo.clear(); }};
}  // namespace

void ResourcesAutoRelease::Static_AddGameObject(std::string_view id) {
  if (id.empty()) return;
  ++m_dicInfo[std::string(id)];
}

void ResourcesAutoRelease::Static_RemoveGameObject(std::string_view id) {
  if (id.empty()) return;
  auto it = m_dicInfo.find(std::string(id));
  if (it == m_dicInfo.end()) return;
  // After two adds the count is 2: the first removal leaves 1 and stops here, the second reaches 0
  // and drops the loader's entry. An id that was never counted returns earlier, so its entry
  // stays.
  if (--it->second > 0) return;
  m_dicInfo.erase(it);
  if (LoadManager* loader = LoadManager::existing()) loader->Remove(id);
}

int ResourcesAutoRelease::countOf(std::string_view id) {
  auto it = m_dicInfo.find(std::string(id));
  return it == m_dicInfo.end() ? 0 : it->second;
}
