#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/resource/ResourceAssets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reset.h"
#include "platform/engine/SceneObject.h"

namespace media {
class Texture;
}
namespace ui {
class RawImage;
}

// The award icons of the reward panels and the two item templates of the dress-up shop, carried by
// the template "ABLazyConfig" of the UI bundle in use. One instance lives under the SDK root object;
// it is replaced when the bundle in use changes (the normal and the points-mode bundle carry
// different art).
//
// Template fields: "Icons" (catalogue ids of sprites, in slot order), "itemCatPrefab" and
// "itemBodyPrefab" (template names).
class ABLazyConfig : public engine::Component {
 public:
  ABLazyConfig();

  std::vector<core::SpriteAsset> Icons;  // an id that loads nothing keeps its slot, without picture
  std::string itemCatPrefab;
  std::string itemBodyPrefab;

  static ABLazyConfig* Ins();

  // After the remote configuration was applied and the UI bundle preloaded: makes sure one instance
  // from the bundle in use is alive under the SDK root object.
  static void onConfigUpdate();
  static void create(const std::string& newABName);

  // The icon slot of a server reward type; 0 outside 1 to 13.
  static int getAwardItemIconIndex(int serverType);

  // Shows the icon of the reward type at its native size (the first icon when the slot is beyond
  // the icons).
  static void SetTextureForRawImageByType(int type, ui::RawImage* image);
  // The same on an object with a raw image and a layout box, then scales the object uniformly so
  // that the icon fits the box the object had.
  static void SetTextureForRawImageByType(int type, engine::SceneObject* obj);
  static void SetTextureForRawImageByTextrue(std::shared_ptr<media::Texture> textrue, engine::SceneObject* obj);

  // The dress-up shop's item templates; empty when no instance is alive.
  static std::string catItemTemplate();
  static std::string bodyItemTemplate();

  // How an icon becomes a texture: the screens install one over their renderer.
  using IconTextures = std::function<std::shared_ptr<media::Texture>(const core::SpriteAsset&)>;
  static void setIconTextures(IconTextures textures);

  // Makes the component type known to templates (done by create as well).
  static void registerType();

  static std::string lastABName() { return _lastABName; }

 private:
  static engine::Handle<ABLazyConfig> _ins;
  static std::string _lastABName;
  static engine::Handle<engine::SceneObject> _lastObj;
  static const engine::ResetHook resetHook_;
};
