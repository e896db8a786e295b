#include "board/cells/BoardVisualPool.h"

#include <filesystem>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "board/BoardLog.h"
#include "board/cells/components/ElementComponentTypes.h"
#include "board/data/BoardAssets.h"
#include "platform/engine/Reset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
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
    if (isPlainVisualName(name)) {
      std::string templateName = "board/visuals/" + std::string(name);
      if (hasTemplateFile(templateName)) {
        if (engine::SceneObject* made = engine::instantiate(templateName, &parent)) {
          made->setName(std::string(name));
          return made;
        }
      }
    }
    return &engine::createObject(std::string(name), &parent);
  }

 private:
  // Asked once per file: every occupant of a level asks for its visual. The answers are kept by name while
  // the template folder stays the same.
  bool hasTemplateFile(const std::string& templateName) {
    if (engine::templateRoot().native() != templateFilesRoot_.native()) {
      templateFiles_.clear();
      templateFilesRoot_ = engine::templateRoot();
    }
    auto [it, added] = templateFiles_.try_emplace(templateName, false);
    if (added) {
      std::error_code error;
      it->second = std::filesystem::exists(templateFilesRoot_ / (templateName + ".json"), error);
    }
    return it->second;
  }

  std::filesystem::path templateFilesRoot_;
  std::unordered_map<std::string, bool> templateFiles_;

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

void ensureBoardVisualAssets() {
  static bool timingsRead = false;
  motion::registerMotionComponentTypes();
  registerElementComponentTypes();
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

}  // namespace board
