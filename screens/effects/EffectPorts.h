#pragma once

namespace screens {

// Installs the effect pools behind the board's screens port (pools, the score pop-up, the effect layer), the
// board's visual pool and the profile's pool port. Without a live EffectManager they behave as the lower
// layers' stand-ins do: bare or built objects, destroyed when handed back.
void installEffectPorts();

}  // namespace screens
