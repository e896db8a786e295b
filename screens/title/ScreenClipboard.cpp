/*
 * Chooses between an installed clipboard and a lazily created system one at each call, so
 * installing nullptr restores the system one.
 */
#include "screens/title/ScreenClipboard.h"

#include "platform/engine/Reset.h"
#include "platform/services/Clipboard.h"

namespace screens {
namespace {

services::Clipboard*& installed() {
  static services::Clipboard* clipboard = nullptr;
  return clipboard;
}

const engine::ResetHook resetClipboard{"screens.clipboard", engine::ResetLayer::Screens, [] { installed() = nullptr; }};

}  // namespace

services::Clipboard& screenClipboard() {
  static services::SystemClipboard system;
  return installed() ? *installed() : system;
}

// Stores the bare pointer without taking ownership; the clipboard must outlive its installation.
void installScreenClipboard(services::Clipboard* clipboard) {
  installed() = clipboard;
}

}  // namespace screens
