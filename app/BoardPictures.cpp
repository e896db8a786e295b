#include "app/BoardPictures.h"

#include <fstream>
#include <string>
#include <system_error>

#include "platform/engine/Templates.h"

namespace app {
namespace {

constexpr float kCell = 70;

using nlohmann::json;

bool hasComponent(const json& object, const std::string& type) {
  if (!object.contains("components") || !object["components"].is_array()) return false;
  for (const json& c : object["components"])
    if (c.is_object() && c.value("type", std::string()) == type) return true;
  return false;
}

json pictureComponents(const std::string& sprite) {
  return json::array({{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {kCell, kCell}}}}},
                      {{"type", "Image"}, {"fields", {{"sprite", sprite}, {"raycastTarget", false}}}}});
}

// The picture goes first, so it is drawn under the object's other graphics.
void prependPicture(json& object, const std::string& sprite) {
  json components = pictureComponents(sprite);
  if (object.contains("components") && object["components"].is_array())
    for (json& c : object["components"]) components.push_back(std::move(c));
  object["components"] = std::move(components);
}

}  // namespace

json withPicture(json tree) {
  if (!tree.is_object() || hasComponent(tree, "RectTransform")) return tree;
  const std::string name = tree.value("name", std::string());
  if (name.empty()) return tree;
  const bool skeletal = hasComponent(tree, "Skeleton");
  // A child called "Image" is the picture a board component turns or scales (the cat window's shutter).
  bool childShowsPicture = false;
  if (tree.contains("children") && tree["children"].is_array())
    for (json& child : tree["children"]) {
      if (!child.is_object() || hasComponent(child, "RectTransform")) continue;
      if (child.value("name", std::string()) == "Image") {
        prependPicture(child, name);
        childShowsPicture = true;
      } else if (!child.contains("components")) {
        // A bare child is a handle a component moves or scales (the hole's light): a box, no picture.
        child["components"] = json::array({pictureComponents(name)[0]});
      }
    }
  if (childShowsPicture) {
    json components = json::array({pictureComponents(name)[0]});
    for (json& c : tree["components"]) components.push_back(std::move(c));
    tree["components"] = std::move(components);
  } else {
    prependPicture(tree, name);
  }
  if (skeletal) {
    // The skin and animation names over the picture, on a see-through box.
    json placeholder = {{"type", "SkeletonPlaceholder"}, {"fields", {{"color", "#00000000"}, {"fontSize", 9}}}};
    tree["components"].push_back(std::move(placeholder));
  }
  return tree;
}

void registerBoardPictures(const std::filesystem::path& templateRoot) {
  std::vector<std::string> names = {"ligthButtomGrid", "darkButtomGrid"};
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(templateRoot / "board" / "visuals", error))
    if (entry.path().extension() == ".json") names.push_back("board/visuals/" + entry.path().stem().string());
  for (const std::string& name : names) {
    std::ifstream in(templateRoot / (name + ".json"));
    json tree = json::parse(in, nullptr, false);
    if (tree.is_discarded() || !tree.is_object()) continue;
    engine::registerTemplate(name, withPicture(std::move(tree)));
  }
}

}  // namespace app
