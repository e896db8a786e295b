#pragma once

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

// Where occupants take their visuals by name and give them back. The screens install their effect
// pools; without them the board's own stand-in builds each visual from the template
// "board/visuals/<name>" when one exists, or as a bare object of that name, and destroys what is
// given back.
namespace board {

class VisualPool {
 public:
  virtual ~VisualPool() = default;
  // A visual of that name under parent, active; nothing when it cannot be had.
  virtual engine::SceneObject* take(std::string_view name, engine::SceneObject& parent) = 0;
  // The visual is no longer shown by its occupant.
  virtual void giveBack(std::string_view name, engine::SceneObject& visual) = 0;
};

// The installed pools, or the stand-in.
VisualPool& visualPool();
// nullptr puts the stand-in back.
void installVisualPool(VisualPool* pool);

// A visual name that may name a template file: letters, digits, "_" and "-" only.
bool isPlainVisualName(std::string_view name);

// The board's skeleton and clip timings registered with the motion stand-ins, and the element
// component types with the templates; both once (the timings again after a failed read).
void ensureBoardVisualAssets();

}  // namespace board
