#pragma once

namespace screens {

// The template types of the tutorial overlay and the spotlight masks.
void registerGuideComponentTypes();

}  // namespace screens
