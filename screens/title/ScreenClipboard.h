#pragma once

namespace services {
class Clipboard;
}

namespace screens {

// The clipboard the screens copy to: the installed one, else the system's (SDL's while a window runs, the
// run's memory otherwise). engine::reset() uninstalls.
services::Clipboard& screenClipboard();
void installScreenClipboard(services::Clipboard* clipboard);

}  // namespace screens
