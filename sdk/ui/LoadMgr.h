#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace media {
class Texture;
}

// A bundle of templates: the folder "AB/Android/<name>" under the assets folder. It stays loaded until
// unloaded; its templates are instantiated by the engine under the names GetPrefabByName gives.
struct AssetBundle {
  std::string name;
  std::string templatePrefix;  // "AB/Android/<name>/"
  bool loaded = true;
};

// The SDK's resource loader: text assets, panel templates by name from the UI bundle, the bundle manifest
// and the UI bundle's dependencies, single remote textures. One instance (LoadMgr::ins()); engine::reset()
// returns it to its first state. Main thread only.
class LoadMgr {
 public:
  static LoadMgr& ins();

  // Empties the load list and sets the template root "Quorbis/Prefabs/Template<ResPathId>/".
  void init();
  const std::string& resRootPath() const { return _resRootPath; }
  // "jf" in score mode, else "wz".
  std::string GetABName() const;
  // Loads the manifest "AB/Android/Android.json" (beside the bundles) and the dependencies it lists for the UI bundle,
  // once per bundle name; a dependency that fails reports 10008 "加载AB包错误!" + the error and "pb_comm_err", and the
  // next one is tried.
  void loadDependencies();
  // Unloads every bundle of the load list and of the app, forgets the root and empties the template cache.
  void ResetRootAssetBundle();
  // The bundle file "AB/Android/<name>" when its folder exists; none otherwise.
  static std::shared_ptr<AssetBundle> LoadBundle(std::string_view name);
  // Unloads every bundle of the app.
  static void UnloadAllBundles();

  // The engine template name of name in the panel framework's UI bundle (its panel root, the score variant
  // where the app configuration asks for one, then the bundle's top); none while no UI bundle is loaded or
  // when the bundle lacks it. Found names are cached until the next bundle reset.
  std::optional<std::string> GetPrefabByName(std::string_view name);
  // Caches "PromptPanel" and "ToastTip" from the UI bundle ("PreLoadDialogWin Error : …" without one).
  void PreLoadDialogWin();
  void PreLoadRes() {}
  // The packed resource path of a panel: the template root + "Panels/" + name, or "PanelsScore/" in score
  // mode for the app configuration's score panels.
  std::string loadPanel(std::string_view name) const;
  // The packed text asset "<path>.json"; none when missing.
  std::optional<std::string> loadJson(std::string_view path) const;
  // The asset's "data" decoded from Base64; none when empty, or (with the log "获取配置" + path + "错误!")
  // when the asset is missing or not a JSON object.
  std::optional<std::string> GetBaseStrByPath(std::string_view path) const;

  // Fetches a texture and calls back exactly once: the texture, or nullptr (empty address, failed fetch, or
  // an answer that is not a picture). The routine runs on host and ends with it (then no callback).
  void loadRemoteTexture(engine::Component& host, std::string url,
                         std::function<void(std::shared_ptr<media::Texture>)> callback);

  // Turns downloaded bytes into a texture: the window installs a decoder; without one (headless) a texture
  // of the picture's size and no pixels is made from a PNG header. Nothing for bytes that are no PNG.
  using TextureDecoder = std::function<std::shared_ptr<media::Texture>(const std::string& bytes)>;
  static void setTextureDecoder(TextureDecoder decoder);
  static std::shared_ptr<media::Texture> decodeTexture(const std::string& bytes);

  // Bundles loaded by loadDependencies, the root first (tests, diagnostics).
  const std::vector<std::shared_ptr<AssetBundle>>& loadList() const { return _loadList; }

 private:
  std::string _resRootPath;
  std::string _isLoadABName;
  std::shared_ptr<AssetBundle> _rootAssetBundle;
  std::vector<std::shared_ptr<AssetBundle>> _loadList;
  std::map<std::string, std::string, std::less<>> _prefabCache;

  friend struct LoadMgrAccess;
};
