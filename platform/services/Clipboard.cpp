/*
 * Uses the SDL clipboard while SDL video runs, and an in-object fallback otherwise.
 */
#include "platform/services/Clipboard.h"

#include <SDL.h>

namespace services {
namespace {

bool sdlVideoRunning() {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string SystemClipboard::text() const {
  if (!sdlVideoRunning()) return fallback_.text();
  char* text = SDL_GetClipboardText();
  // A null result becomes empty text, and the copy must precede the free.
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

void SystemClipboard::setText(const std::string& text) {
  if (!sdlVideoRunning() || SDL_SetClipboardText(text.c_str()) != 0) fallback_.setText(text);
}

}  // namespace services
