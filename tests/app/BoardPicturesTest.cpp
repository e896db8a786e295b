/*
 * Feeds small template trees, written as JSON, to app::withPicture and checks the component types
 * and the Image sprite that come back on the root and, where a case asks, on its first child. The
 * expected lists put RectTransform and Image ahead of the template's own components, and the
 * sprite takes the template's name. A tree that already has a RectTransform gains nothing.
 */
#include "app/BoardPictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Keeps the components' order, so comparing the list also checks what comes before what.
std::vector<std::string> typesOf(const json& object) {
  std::vector<std::string> types;
  for (const json& c : object.value("components", json::array())) types.push_back(c.value("type", ""));
  return types;
}

// Empty both without an Image and when the Image names no sprite; only the type lists tell the two
// apart.
std::string spriteOf(const json& object) {
  for (const json& c : object.value("components", json::array()))
    if (c.value("type", "") == "Image") return c["fields"].value("sprite", "");
  return {};
}

struct PictureCase {
  const char* what;
  json tree;
  std::vector<std::string> rootTypes;
  std::string rootSprite;
  // When this is empty the child is not looked at and childSprite is ignored.
  std::vector<std::string> firstChildTypes;
  std::string childSprite;
};

TEST(BoardPictures, TemplatesGetTheirPictureUnderTheirOwnComponents) {
  const std::vector<PictureCase> cases = {
      {"a floor tile",
       json::parse(R"({"name": "ligthButtomGrid", "components": [{"type": "GridImage_Di"}]})"),
       {"RectTransform", "Image", "GridImage_Di"},
       "ligthButtomGrid",
       {},
       ""},
      {"a skeletal visual shows its placeholder over the picture",
       json::parse(R"({"name": "river", "components": [{"type": "Skeleton"}, {"type": "useItemSpine"}]})"),
       {"RectTransform", "Image", "Skeleton", "useItemSpine", "SkeletonPlaceholder"},
       "river",
       {},
       ""},
      {"the shutter child carries the picture",
       json::parse(R"({"name": "catWindowOpen", "components": [{"type": "catWindow"}],
                       "children": [{"name": "Image", "scale": [1, 1, 1]}]})"),
       {"RectTransform", "catWindow"},
       "",
       {"RectTransform", "Image"},
       "catWindowOpen"},
      {"a bare handle child gets a box only",
       json::parse(R"({"name": "mouseHole", "components": [{"type": "ufo"}], "children": [{"name": "Light"}]})"),
       {"RectTransform", "Image", "ufo"},
       "mouseHole",
       {"RectTransform"},
       ""},
      {"a tree laid out already is left alone",
       json::parse(R"({"name": "x", "components": [{"type": "RectTransform"}, {"type": "Skeleton"}]})"),
       {"RectTransform", "Skeleton"},
       "",
       {},
       ""},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.what);
    const json out = app::withPicture(c.tree);
    EXPECT_EQ(typesOf(out), c.rootTypes);
    EXPECT_EQ(spriteOf(out), c.rootSprite);
    if (!c.firstChildTypes.empty()) {
      ASSERT_TRUE(out.contains("children"));
      EXPECT_EQ(typesOf(out["children"][0]), c.firstChildTypes);
      EXPECT_EQ(spriteOf(out["children"][0]), c.childSprite);
    }
  }
  // An array, or an object without a name, offers no picture name, so both must come back equal to
  // the input.
  EXPECT_EQ(app::withPicture(json::array({1, 2})), json::array({1, 2}));
  EXPECT_EQ(app::withPicture(json::parse(R"({"components": []})")), json::parse(R"({"components": []})"));
}

}  // namespace
