/*
 * Keeps one shared holder of award icons and item template names, and puts its icons on raw
 * images. A configuration update compares the bundle name with the last one used and, if it
 * differs or no instance is alive, destroys the old object and instantiates the template again.
 * The constructor registers the new instance, and the static helpers reach the icons through it.
 * Drawing an icon also needs a texture function, installed separately through setIconTextures.
 */
#include "core/award/ABLazyConfig.h"

#include <algorithm>
#include <array>

#include "core/resource/LoadManager.h"
#include "core/sdk_api/SdkApi.h"
#include "platform/engine/Reset.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/media/Texture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

engine::Handle<ABLazyConfig> ABLazyConfig::_ins;
std::string ABLazyConfig::_lastABName;
engine::Handle<engine::SceneObject> ABLazyConfig::_lastObj;

namespace {

// A function-local static is built on first use, so the setter works however early it is called.
ABLazyConfig::IconTextures& iconTextures() {
  static ABLazyConfig::IconTextures textures;
  return textures;
}

// Shows the texture at its native size on the object's raw image, then scales the object so that it
// fits the layout box it had before.
void fitTexture(std::shared_ptr<media::Texture> texture, engine::SceneObject& obj) {
  auto* image = obj.getComponent<ui::RawImage>();
  auto* box = obj.getComponent<ui::RectTransform>();
  if (!image || !box || !texture) return;
  // Must be read before setNativeSize, which changes the size of the box.
  engine::Vec2 before = box->size();
  image->setTexture(std::move(texture));
  image->setNativeSize();
  engine::Vec2 after = box->size();
  // Avoids dividing by zero for an empty texture; the new texture stays, the scale is left alone.
  if (after.x <= 0 || after.y <= 0) return;
  // The smaller ratio makes both sides fit: a 200 x 200 texture in a 100 x 50 box gives min(0.5,
  // 0.25) = 0.25.
  float scale = std::min(before.x / after.x, before.y / after.y);
  obj.transform().setLocalScale({scale, scale, 1});
}

std::shared_ptr<media::Texture> iconTexture(int type) {
  ABLazyConfig* config = ABLazyConfig::Ins();
  // Null means there is nothing to draw yet, and the callers then leave the image as it was.
  if (!config || config->Icons.empty() || !iconTextures()) return nullptr;
  std::size_t slot = static_cast<std::size_t>(ABLazyConfig::getAwardItemIconIndex(type));
  // The slot table reaches up to 9, so a template with fewer icons falls back to its first one.
  if (slot >= config->Icons.size()) slot = 0;
  return iconTextures()(config->Icons[slot]);
}

}  // namespace

ABLazyConfig::ABLazyConfig() {
  // The newest instance replaces the one registered before it.
  _ins = this;
  _lastABName.clear();
}

ABLazyConfig* ABLazyConfig::Ins() {
  return _ins.get();
}

void ABLazyConfig::registerType() {
  // create calls this each time, so a repeated registration has to be harmless.
  if (engine::isComponentTypeRegistered("ABLazyConfig")) return;
  engine::registerComponentType<ABLazyConfig>(
      "ABLazyConfig", [](ABLazyConfig& config, const engine::TemplateFields& fields) {
        for (const std::string& id : fields.get<std::vector<std::string>>("Icons", {})) {
          std::optional<core::SpriteAsset> sprite = LoadManager::Instance()->LoadSprite(id);
          // Icons are found by position. Skipping a sprite that failed to load would shift all
          // later slots, so an entry with just its id takes the place.
          config.Icons.push_back(sprite ? std::move(*sprite) : core::SpriteAsset{id, {}, {}});
        }
        config.itemCatPrefab = fields.get<std::string>("itemCatPrefab", "");
        config.itemBodyPrefab = fields.get<std::string>("itemBodyPrefab", "");
      });
}

void ABLazyConfig::onConfigUpdate() {
  sdk_api::debugLog("ABLazyConfig.onConfigUpdate");
  const sdk_api::Services& sdk = sdk_api::services();
  if (!sdk.loadMgr) return;
  std::string name = sdk.loadMgr->GetABName();
  bool hasRoot = sdk.sdk && sdk.sdk->RootObject();
  // Does nothing without a root object to hang the instance on. When the same bundle is still in
  // use and an instance is alive, that instance is kept.
  if (hasRoot && (!Ins() || name != _lastABName)) create(name);
}

void ABLazyConfig::create(const std::string& newABName) {
  sdk_api::debugLog("ABLazyConfig.create");
  if (Ins() && _lastObj) {
    sdk_api::debugLog("ABLazyConfig.create,destroy " + _lastObj->name());
    // The old instance goes before the new template is looked up. If that lookup fails, none is
    // alive and the next onConfigUpdate tries again.
    engine::destroyImmediate(_lastObj);
    _ins.reset();
  }
  const sdk_api::Services& sdk = sdk_api::services();
  std::optional<std::string> pref = sdk.loadMgr ? sdk.loadMgr->GetPrefabByName("ABLazyConfig") : std::nullopt;
  if (!pref) return;
  sdk_api::debugLog("ABLazyConfig.create,pref != null");
  // The template names this component type, so the type must be registered before instantiation.
  registerType();
  engine::SceneObject* root = sdk.sdk ? sdk.sdk->RootObject() : nullptr;
  engine::SceneObject* made = engine::instantiate(*pref, root);
  _lastObj = made;
  if (!made) return;
  sdk_api::debugLog("ABLazyConfig.create,obj != null");
  // Stored last because the constructor clears the name while the template is being instantiated.
  _lastABName = newABName;
}

int ABLazyConfig::getAwardItemIconIndex(int serverType) {
  // Indexed by type - 1: type 1 gives slot 2, type 2 gives slot 9 and type 13 gives slot 7. Types
  // without an icon of their own share slot 0.
  static constexpr std::array<int, 13> slots{2, 9, 0, 0, 0, 1, 0, 0, 3, 4, 5, 6, 7};
  if (serverType < 1 || serverType > 13) return 0;
  return slots[static_cast<std::size_t>(serverType - 1)];
}

void ABLazyConfig::SetTextureForRawImageByType(int type, ui::RawImage* image) {
  if (!image) return;
  std::shared_ptr<media::Texture> texture = iconTexture(type);
  // Keeps the present picture when no icon is available.
  if (!texture) return;
  image->setTexture(std::move(texture));
  image->setNativeSize();
}

void ABLazyConfig::SetTextureForRawImageByType(int type, engine::SceneObject* obj) {
  if (!obj || !Ins()) return;
  fitTexture(iconTexture(type), *obj);
}

void ABLazyConfig::SetTextureForRawImageByTextrue(std::shared_ptr<media::Texture> textrue, engine::SceneObject* obj) {
  // Takes a ready texture, so unlike the overload by type it works without a live instance.
  if (!obj) return;
  fitTexture(std::move(textrue), *obj);
}

std::string ABLazyConfig::catItemTemplate() {
  // The empty string stands for no instance, but a template that lacks the field gives the same
  // result.
  return Ins() ? Ins()->itemCatPrefab : std::string();
}

std::string ABLazyConfig::bodyItemTemplate() {
  return Ins() ? Ins()->itemBodyPrefab : std::string();
}

void ABLazyConfig::setIconTextures(IconTextures textures) {
  iconTextures() = std::move(textures);
}

// Resets all the static state together, so no handle or bundle name outlives a reset. The texture
// function goes too, and icons resolve to null until one is installed again.
const engine::ResetHook ABLazyConfig::resetHook_{"core.ABLazyConfig", engine::ResetLayer::Core, [] {
                                                   _ins.reset();
                                                   _lastABName.clear();
                                                   _lastObj.reset();
                                                   iconTextures() = nullptr;
                                                 }};
