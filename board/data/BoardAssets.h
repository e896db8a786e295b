#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Where the board's data texts come from, by catalogue id ("level", "level7", "elimateGrid",
// "ConfigSpeed", ...). The default source asks the resource loader when one exists and reads the files under
// the assets folder otherwise (tools, tests); a test may replace the source.
namespace board {

using AssetSource = std::function<std::optional<std::string>(std::string_view catalogueId)>;

// The text of the asset, or nothing when it is missing.
std::optional<std::string> loadBoardText(std::string_view catalogueId);

// Relative path under the assets folder of a board asset id; empty for an id the board does not know.
std::string boardAssetPath(std::string_view catalogueId);

// An empty function restores the default source.
void setAssetSource(AssetSource source);
// Changes whenever the source is replaced, so readers that keep a parsed asset know to read it again.
int assetSourceGeneration();
// For a source whose texts change in place: readers read again.
void assetTextsChanged();

}  // namespace board
