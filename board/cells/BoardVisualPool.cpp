#include "board/cells/BoardVisualPool.h"

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "board/BoardLog.h"
#include "board/cells/components/ElementComponentTypes.h"
#include "board/data/BoardAssets.h"
#include "platform/engine/Reset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/TextMap.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/motion/MotionAssets.h"
#include "platform/motion/MotionComponents.h"

namespace board {

namespace {

class TemplateVisualPool final : public VisualPool {
 public:
  engine::SceneObject* take(std::string_view name, engine::SceneObject& parent) override {
    ensureBoardVisualAssets();
    if (const std::string* templateName = templateFileOf(name)) {
      if (engine::SceneObject* made = engine::instantiate(*templateName, &parent)) {
        made->assignName(name);
        return made;
      }
    }
    return &engine::createObject(std::string(name), &parent);
  }

 private:
  static std::string templateNameOf(std::string_view name) { return "board/visuals/" + std::string(name); }

  // The template of the name, or null when the name is not plain or names no template file. Asked once per
  // name: every new piece asks for its visual, mostly under a handful of names, so the answer (the name's check
  // included) and the template's name are kept by name in a hashed table while the template folder stays the
  // same.
  const std::string* templateFileOf(std::string_view name) {
    const std::filesystem::path& root = engine::templateRoot();
    if (root.native() != templateFilesRoot_.native()) {
      templateFiles_.clear();
      templateFilesRoot_ = root;
    }
    auto it = templateFiles_.find(name);
    if (it == templateFiles_.end()) {
      std::string templateName;
      if (isPlainVisualName(name)) {
        std::error_code error;
        if (std::filesystem::exists(templateFilesRoot_ / (templateNameOf(name) + ".json"), error))
          templateName = templateNameOf(name);
      }
      it = templateFiles_.emplace(std::string(name), std::move(templateName)).first;
    }
    return it->second.empty() ? nullptr : &it->second;
  }

  std::filesystem::path templateFilesRoot_;
  engine::TextMap<std::string> templateFiles_;  // empty: no template

  void giveBack(std::string_view /*name*/, engine::SceneObject& visual) override {
    // Off the occupant at once, so that nothing finds it there before the end of the frame.
    visual.setActive(false);
    visual.transform().setParent(nullptr, false);
    engine::destroy(visual);
  }
};

VisualPool* installedPool = nullptr;
const engine::ResetHook resetPool{"board.VisualPool", engine::ResetLayer::Board, [] { installedPool = nullptr; }};

}  // namespace

VisualPool& visualPool() {
  static TemplateVisualPool standIn;
  return installedPool ? *installedPool : standIn;
}

void installVisualPool(VisualPool* pool) {
  installedPool = pool;
}

bool isPlainVisualName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

namespace {

// Component types stay registered for the life of the process: registering them once is enough, and
// every new visual and clip comes through here.
bool typesRegistered = false;
bool timingsRead = false;

// The registrations still to make; apart from the check, so that the check costs a visual nothing else.
[[gnu::noinline]] void registerBoardVisualAssets() {
  if (!typesRegistered) {
    motion::registerMotionComponentTypes();
    registerElementComponentTypes();
    typesRegistered = true;
  }
  if (timingsRead) return;
  std::optional<std::string> text = loadBoardText("BoardAnimations");
  if (!text) return;
  nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
  if (table.is_discarded()) {
    logError("BoardAnimations does not parse");
    return;
  }
  // The skins of a skeleton are kept beside its animations, so that the animation lengths keep their short form.
  if (table.contains("skins") && table["skins"].is_object() && table.contains("skeletons") &&
      table["skeletons"].is_object()) {
    nlohmann::json& skeletons = table["skeletons"];
    for (const auto& [name, skins] : table["skins"].items()) {
      if (!skeletons.contains(name) || !skeletons[name].is_object() || skeletons[name].contains("animations")) continue;
      skeletons[name] = nlohmann::json{{"animations", skeletons[name]}, {"skins", skins}};
    }
  }
  motion::registerMotionTable(table);
  timingsRead = true;
}

}  // namespace

void ensureBoardVisualAssets() {
  if (!typesRegistered || !timingsRead) registerBoardVisualAssets();
}

}  // namespace board
