#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/resource/ResourceAssets.h"
#include "core/resource/ResourceType.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

// One loaded catalogue entry: the row's texts and one slot per asset kind, empty until loaded.
class LoadVo {
 public:
  LoadVo() = default;
  // Copies the catalogue row of the id; an id without a row keeps the start values (kind -1).
  explicit LoadVo(std::string_view id);

  int resourceType = -1;
  std::string id, type, path, loadPath, size, version, assetBundleName, atlas, ScriptableObjectPath;
  engine::Handle<engine::SceneObject> target;  // an owner, cleared on removal
  LoadMode loadMode = LoadMode::Resources;

  std::optional<core::FileAsset> font;
  std::optional<core::FileAsset> texture2D;
  std::string prefabs;  // the template's name; empty when none
  std::optional<core::SpriteAsset> sprite;
  std::shared_ptr<const core::DataAsset> scriptableObject;
  std::string txt;
  std::shared_ptr<const core::SpriteAtlasAsset> SpriteAtlas;
  std::optional<core::FileAsset> material;
  std::optional<core::FileAsset> animationClip;
  std::optional<core::FileAsset> audioClip;

  ResourceType kind() const { return static_cast<ResourceType>(resourceType); }

  // Fills the slot of the entry's kind from its holder. Any failure (no row, no holder, an id the
  // holder does not hold) leaves the slot empty and writes a debug line.
  void Load();

  // The content server's base address (the Android one on every platform).
  static std::string ServerURL();

  // Routines for the hot updater: a GET of "_BuildingTime.txt" or "AssetBundleVersion.txt" under the
  // content server, calling back with the reply once it is done (its text, or the failure). Without a
  // server address the callback gets the failure at once and nothing is sent.
  using ReplyCallback = std::function<void(bool ok, const std::string& text)>;
  static engine::Routine LoadBuildingTime(ReplyCallback callback);
  static engine::Routine LoadAssetBundleVersion(ReplyCallback callback);
  // The address of a file under the content server ("" without a server address).
  static std::string ServerFileURL(std::string_view file);
};
