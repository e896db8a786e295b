#pragma once

namespace screens {

// The template types of the mascot and the dress-up background, with the mascot's tap.
void registerMascotComponentTypes();

}  // namespace screens
