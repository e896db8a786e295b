#pragma once

#include "platform/engine/InlineList.h"

namespace engine {

class Transform;

// The children of a transform, in sibling order. Most objects have none to four (a board piece has its
// visual), so the first four sit in the transform itself.
using ChildList = InlineList<Transform*, 4>;

}  // namespace engine
