#pragma once

namespace screens {

// Registers the screens' component types with the templates (once; safe to call again).
void registerScreenComponentTypes();

// Installs what the lower layers call on the screens: the core's audio interface, the closing transition's
// factory, and the effect pools behind the board's and the profile's ports. The installed adapters forward
// to the live services of the scene and do nothing while there are none. Safe to call again.
void installScreenServices();

}  // namespace screens
