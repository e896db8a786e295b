#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/InlineList.h"

namespace engine {

// The components an object owns, in the order they were added. Most objects carry one to four, so the first
// four sit in the object itself. The list is cleared first to last, each component deleted while the list
// still holds it.
using ComponentList = InlineList<std::unique_ptr<Component>, 4>;

}  // namespace engine
