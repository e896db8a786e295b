#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

// The board's cell templates (floor tiles, skeletal and scripted visuals) carry only the board's own
// components, so that the board runs without the UI. In the game they also show a picture: the app registers,
// ahead of each file, the same tree with a cell-sized box and the picture named after the template's root.
namespace app {

// The tree with its picture: the root (and each child of the root a board component shows or hides by
// name, such as "Image") gets a RectTransform of one cell and an Image of the root's name, drawn first; a
// root with a Skeleton also gets its placeholder over the picture. A tree that already has a RectTransform
// on its root, or is no object, comes back unchanged.
nlohmann::json withPicture(nlohmann::json tree);

// Registers withPicture of "ligthButtomGrid", "darkButtomGrid" and every board/visuals/*.json under the
// template root; a file that cannot be read is left to the template loader, which logs it when asked.
void registerBoardPictures(const std::filesystem::path& templateRoot);

}  // namespace app
