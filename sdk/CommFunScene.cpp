/*
 * Holds helpers for the scene tree and for the device's language and platform. The tree helpers
 * create an item under a parent, clear a parent's children and spell out an object's path. The
 * language lookup takes the SDK settings first, then the process locale, and both end in the same
 * prefix mapping.
 */
#include <cstdlib>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "sdk/CommFun.h"
#include "sdk/settings/SdkSettings.h"

engine::SceneObject* CommFun::CreateItem(std::string_view templateName, engine::SceneObject* parent) {
  engine::SceneObject* item = engine::instantiate(templateName, parent);
  if (!item) return nullptr;
  // Overrides whatever scale and position the template brought along; the rotation is left as it
  // is.
  item->transform().setLocalScale({1, 1, 1});
  item->transform().setLocalPosition({0, 0, 0});
  return item;
}

void CommFun::DestroyAllChild(engine::SceneObject* parent) {
  if (!parent) return;
  // Handles are collected before anything is destroyed, so the loop does not walk a child list
  // that is changing, and a child that is already gone is skipped.
  std::vector<engine::Handle<engine::SceneObject>> children;
  for (engine::Transform* child : parent->transform().children()) children.emplace_back(&child->object());
  for (const auto& child : children)
    if (engine::SceneObject* object = child.get()) engine::destroy(*object);
}

std::string CommFun::GetRoute(const engine::SceneObject& object, std::string_view separator) {
  std::string route = object.name();
  // Names are put in front while climbing, so with "/" an Item in Panel in Canvas gives
  // "Canvas/Panel/Item".
  for (const engine::Transform* at = object.transform().parent(); at; at = at->parent())
    route = at->object().name() + std::string(separator) + route;
  return route;
}

std::string CommFun::GetLanguage(std::string_view systemLanguage) {
  auto startsWith = [systemLanguage](std::string_view prefix) {
    return systemLanguage.substr(0, prefix.size()) == prefix;
  };
  if (startsWith("zh") || startsWith("Chinese")) return "zh";
  if (startsWith("en") || startsWith("English")) return "en";
  return std::string(systemLanguage);
}

std::string CommFun::GetLanguage() {
  std::string system = sdk::sdkSettings().device.systemLanguage;
  if (system.empty()) {
    // The process locale ("zh_CN.UTF-8"): its language part.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      // A variable that is set but empty counts as unset, and the next one is tried.
      if (value && *value) {
        system = value;
        break;
      }
    }
    // "zh_CN.UTF-8" becomes "zh". With no locale variable set the text stays empty and is returned
    // so.
    system = system.substr(0, system.find_first_of("_.@"));
  }
  return GetLanguage(system);
}

int CommFun::GetPlatform() {
  return sdk::sdkSettings().device.platform;
}
