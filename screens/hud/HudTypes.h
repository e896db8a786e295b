#pragma once

namespace screens {

// Registers the HUD's component types and operations with the templates (once; safe to call again).
void registerHudComponentTypes();

}  // namespace screens
