/*
 * Tracks which template bundles count as loaded, resolves panel names to template names inside
 * them, and turns fetched bytes into textures. loadDependencies() fills the load list from the
 * manifest, while GetPrefabByName() searches the bundle held by UIMgr and remembers what it finds.
 * Unloading means clearing a bundle's loaded flag, which its other holders then see. The bundle
 * registry, the decoder and the instance live in function statics, so the reset hook can return
 * them to their first state.
 */
#include "sdk/ui/LoadMgr.h"

#include <nlohmann/json.hpp>

#include "core/resource/PackedAssets.h"
#include "platform/engine/Reset.h"
#include "platform/engine/Templates.h"
#include "platform/media/Texture.h"
#include "platform/net/FrameHttp.h"
#include "platform/store/AtomicFile.h"
#include "sdk/CommFun.h"
#include "sdk/ui/UIMgr.h"
#include "sdk/ui/UiSeams.h"

namespace {

constexpr const char* kBundleFolder = "AB/Android/";

// Weak entries: the registry can reach a bundle to unload it but does not keep it alive. Whoever
// calls LoadBundle() must hold the result.
std::vector<std::weak_ptr<AssetBundle>>& appBundles() {
  static std::vector<std::weak_ptr<AssetBundle>> bundles;
  return bundles;
}

LoadMgr::TextureDecoder& decoder() {
  static LoadMgr::TextureDecoder d;
  return d;
}

std::unique_ptr<LoadMgr>& instance() {
  static std::unique_ptr<LoadMgr> ins;
  return ins;
}

// Unloading comes before clearing, because it walks the registry; in the other order, bundles
// still held elsewhere would keep loaded == true.
const engine::ResetHook resetLoadMgr{"sdk.LoadMgr", engine::ResetLayer::Sdk, [] {
                                       LoadMgr::UnloadAllBundles();
                                       appBundles().clear();
                                       instance().reset();
                                       decoder() = {};
                                     }};

bool templateExists(const std::string& name) {
  return std::filesystem::exists(engine::templateRoot() / (name + ".json"));
}

// Each byte passes through unsigned char, since a signed char of 0x80 or more would spread its
// sign over the higher bits. Reads at to at + 3, which the caller must have checked. Bytes 00 00
// 01 00 give 256.
std::uint32_t bigEndian(const std::string& b, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

engine::Routine fetchTexture(std::string url, std::function<void(std::shared_ptr<media::Texture>)> callback) {
  auto reply = net::get(url);
  co_await reply;
  std::shared_ptr<media::Texture> texture;
  if (!reply->response().ok())
    CommFun::Log(reply->response().error);
  else
    texture = LoadMgr::decodeTexture(reply->response().body);
  // The callback is foreign code; a std::exception from it is logged here and does not leave the
  // routine.
  try {
    callback(texture);
  } catch (const std::exception& e) {
    CommFun::Log(std::string("loadRemoteTexture Fail:") + e.what());
  }
}

}  // namespace

LoadMgr& LoadMgr::ins() {
  if (!instance()) instance() = std::make_unique<LoadMgr>();
  return *instance();
}

void LoadMgr::init() {
  _loadList.clear();
  _resRootPath = "Quorbis/Prefabs/Template" + std::to_string(sdk::ui::resPathId()) + "/";
}

std::string LoadMgr::GetABName() const {
  return sdk::ui::isScoreModel() ? "jf" : "wz";
}

// The name must be a single folder name, so the prefix stays below kBundleFolder. No template is
// read here, and each successful call makes a new bundle object, even for a name loaded before.
std::shared_ptr<AssetBundle> LoadMgr::LoadBundle(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos || name.find('/') != std::string_view::npos)
    return nullptr;
  const std::string prefix = std::string(kBundleFolder) + std::string(name) + "/";
  if (!std::filesystem::is_directory(engine::templateRoot() / prefix)) return nullptr;
  auto bundle = std::make_shared<AssetBundle>(AssetBundle{std::string(name), prefix, true});
  appBundles().push_back(bundle);
  return bundle;
}

void LoadMgr::UnloadAllBundles() {
  auto& bundles = appBundles();
  for (auto& weak : bundles)
    if (auto b = weak.lock()) b->loaded = false;
  // Live bundles stay registered although unloaded; only entries without an owner go.
  std::erase_if(bundles, [](const std::weak_ptr<AssetBundle>& w) { return w.expired(); });
}

void LoadMgr::ResetRootAssetBundle() {
  // The root bundle is made in loadDependencies() and never enters the registry, so
  // UnloadAllBundles() alone would miss it.
  for (auto& bundle : _loadList) bundle->loaded = false;
  _loadList.clear();
  _rootAssetBundle.reset();
  UnloadAllBundles();
  _prefabCache.clear();
}

void LoadMgr::loadDependencies() {
  const std::string name = GetABName();
  CommFun::Log("loadDependencies:AbName=" + name + ",isRootAssetBundleNull=" + (_rootAssetBundle ? "False" : "True") +
               ",_isLoadABName=" + _isLoadABName);
  // Both tests are needed: a reset clears the root but leaves the old name. A switch from "wz" to
  // "jf" fails the second test and reloads everything.
  if (_rootAssetBundle && _isLoadABName == name) return;
  ResetRootAssetBundle();
  // Stored before the manifest is read; when reading fails the root stays null, so the next call
  // tries again.
  _isLoadABName = name;
  std::optional<std::string> manifestText =
      store::readWholeFile(engine::templateRoot() / (std::string(kBundleFolder) + "Android.json"));
  if (!manifestText) return;
  // Parsing without exceptions: bad JSON gives a discarded value, which is_object() rejects.
  nlohmann::json manifest = nlohmann::json::parse(*manifestText, nullptr, false);
  if (!manifest.is_object() || !manifest.contains("AssetBundleManifest")) return;
  _rootAssetBundle = std::make_shared<AssetBundle>(AssetBundle{"Android", kBundleFolder, true});
  _loadList.push_back(_rootAssetBundle);
  const nlohmann::json& table = manifest.at("AssetBundleManifest");
  if (!table.is_object() || !table.contains(name) || !table.at(name).is_array()) return;
  for (const auto& dep : table.at(name)) {
    // An entry that is not a string becomes an empty name, which LoadBundle() refuses, so it is
    // reported like a missing bundle.
    const std::string path = dep.is_string() ? dep.get<std::string>() : std::string();
    CommFun::Log(path);
    if (auto bundle = LoadBundle(path)) {
      _loadList.push_back(bundle);
    } else {
      const std::string error = "no bundle " + path;
      CommFun::OnError(10008, "加载AB包错误!" + error);
      if (CommFun::hooks().report) CommFun::hooks().report("pb_comm_err", {{"ErrMsg", error}});
    }
  }
}

// Uses the root as it stands and does not call init(); before that the result starts at the panel
// folder.
std::string LoadMgr::loadPanel(std::string_view name) const {
  std::string folder = "Panels/";
  if (sdk::ui::isScoreModel() && sdk::ui::uiSeams().scorePanel && sdk::ui::uiSeams().scorePanel(name))
    folder = "PanelsScore/";
  return _resRootPath + folder + std::string(name);
}

std::optional<std::string> LoadMgr::GetPrefabByName(std::string_view name) {
  const std::shared_ptr<AssetBundle>& bundle = UIMgr::ins().mainAB();
  // Tested before the cache, so names of an unloaded bundle are not handed out.
  if (!bundle || !bundle->loaded) return std::nullopt;
  if (auto it = _prefabCache.find(name); it != _prefabCache.end()) return it->second;
  if (_resRootPath.empty()) init();
  // With prefix "AB/Android/wz/" and path id 3, "GMPanel" is tried as
  // "AB/Android/wz/Quorbis/Prefabs/Template3/Panels/GMPanel", then as "AB/Android/wz/GMPanel".
  // Misses are not cached, so they are looked up again.
  for (const std::string& candidate :
       {bundle->templatePrefix + loadPanel(name), bundle->templatePrefix + std::string(name)}) {
    if (templateExists(candidate)) {
      _prefabCache.emplace(std::string(name), candidate);
      return candidate;
    }
  }
  return std::nullopt;
}

void LoadMgr::PreLoadDialogWin() {
  const std::shared_ptr<AssetBundle>& bundle = UIMgr::ins().mainAB();
  if (!bundle || !bundle->loaded) {
    CommFun::LogErr("PreLoadDialogWin Error :  UI AB is empty ! please check it !  ");
    return;
  }
  for (const char* name : {"PromptPanel", "ToastTip"})
    if (!GetPrefabByName(name)) CommFun::LogErr(std::string("PreLoadDialogWin Error : ") + name);
}

std::optional<std::string> LoadMgr::loadJson(std::string_view path) const {
  return core::readPackedAsset(std::string(path) + ".json");
}

std::optional<std::string> LoadMgr::GetBaseStrByPath(std::string_view path) const {
  std::optional<std::string> text = loadJson(path);
  // A missing asset becomes a null JSON value, so the object test below covers both it and
  // malformed text.
  nlohmann::json asset = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!asset.is_object()) {
    CommFun::Log("获取配置" + std::string(path) + "错误!", "#ff0000");
    return std::nullopt;
  }
  const auto it = asset.find("data");
  if (it == asset.end() || !it->is_string() || it->get<std::string>().empty()) return std::nullopt;
  return CommFun::Base64Decode(it->get<std::string>());
}

void LoadMgr::loadRemoteTexture(engine::Component& host, std::string url,
                                std::function<void(std::shared_ptr<media::Texture>)> callback) {
  if (!callback) return;
  // This callback runs before the function returns; for other addresses it runs from the routine.
  if (url.empty()) {
    callback(nullptr);
    return;
  }
  host.startRoutine(fetchTexture(std::move(url), std::move(callback)));
}

void LoadMgr::setTextureDecoder(TextureDecoder d) {
  decoder() = std::move(d);
}

std::shared_ptr<media::Texture> LoadMgr::decodeTexture(const std::string& bytes) {
  static const std::string kPng("\x89PNG\r\n\x1a\n", 8);
  // A PNG holds 8 signature bytes, a 4-byte length, "IHDR" at 12, the width at 16 and the height
  // at 20, hence at least 24 bytes. The test also stands before an installed decoder, which
  // therefore sees nothing but PNG data.
  if (bytes.size() < 24 || bytes.compare(0, 8, kPng) != 0 || bytes.compare(12, 4, "IHDR") != 0) return nullptr;
  if (decoder()) return decoder()(bytes);
  const std::uint32_t w = bigEndian(bytes, 16), h = bigEndian(bytes, 20);
  // Bounds the size taken from the header, which also keeps both casts to int in range. An
  // installed decoder has returned before this point.
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return nullptr;
  return std::make_shared<media::Texture>(nullptr, static_cast<int>(w), static_cast<int>(h));
}
