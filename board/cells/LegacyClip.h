#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

namespace board {

// Plays one of the board's legacy clips ("element_bounce", "element_fall", "shouji", ...) on the object,
// adding the clip player and the clip when it has none. Returns the clip's length in seconds (0 when the
// clip is unknown: it then ends at once).
float playLegacyClip(engine::SceneObject& object, std::string_view clipName);

}  // namespace board
