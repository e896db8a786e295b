#pragma once

namespace screens {

// The template types of the title, its panels and dialogs, with the operations their buttons name.
void registerTitleComponentTypes();

}  // namespace screens
