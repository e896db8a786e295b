#pragma once

#include <string_view>

#include "platform/engine/Handle.h"

namespace engine {
class SceneObject;
}
namespace motion {
class ClipComponent;
}

namespace board {

// Plays one of the board's legacy clips ("element_bounce", "element_fall", "shouji", ...) on the object,
// adding the clip player and the clip when it has none. Returns the clip's length in seconds (0 when the
// clip is unknown: it then ends at once).
float playLegacyClip(engine::SceneObject& object, std::string_view clipName);

// playLegacyClip for an owner that plays clips on the same object again and again (a piece's fall and
// bounce): the object's clip player is kept between plays, so that it is not searched for each time.
// Asked for another object, or once the kept player is gone, it finds (or adds) that object's player anew.
class LegacyClipSlot {
 public:
  float play(engine::SceneObject& object, std::string_view clipName);

 private:
  engine::Handle<motion::ClipComponent> clips_;
};

}  // namespace board
