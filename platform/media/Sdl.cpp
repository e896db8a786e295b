/*
 * Starts SDL when the count of live SdlVideo objects leaves zero and stops it when the count
 * returns there, using the two variables below as shared state.
 */
#include "platform/media/Sdl.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace media {
namespace {
int users = 0;
bool initialised = false;
}  // namespace

SdlVideo::SdlVideo(bool headless) {
  // Later instances copy the first one's outcome, so their own headless argument has no effect.
  if (users++ > 0) {
    ok_ = initialised;
    return;
  }
  // The offscreen driver draws into memory; without a display the default drivers would fail.
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine::logInfo(std::string("media: SDL video could not start: ") + SDL_GetError());
    return;
  }
  // Missing PNG or font support is only logged; ok_ reports the video subsystem alone.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
    engine::logInfo(std::string("media: SDL_image has no PNG: ") + IMG_GetError());
  if (TTF_Init() != 0) engine::logInfo(std::string("media: SDL_ttf could not start: ") + TTF_GetError());
  initialised = true;
  ok_ = true;
}

SdlVideo::~SdlVideo() {
  if (--users > 0 || !initialised) return;
  TTF_Quit();
  IMG_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  initialised = false;
}

}  // namespace media
