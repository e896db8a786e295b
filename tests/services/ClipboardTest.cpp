/*
 * Checks that the clipboard keeps text itself while SDL video is off and shares it with SDL's
 * clipboard while video runs.
 */
#include "platform/services/Clipboard.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

namespace {

TEST(SystemClipboard, KeepsTextInMemoryWithoutAWindow) {
  // Video left running by another test would lead this one down the SDL path.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  services::SystemClipboard clipboard;
  EXPECT_EQ(clipboard.text(), "");
  clipboard.setText("邀请码 8866");
  EXPECT_EQ(clipboard.text(), "邀请码 8866");
}

TEST(SystemClipboard, GoesThroughSdlWhileItsVideoRuns) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  services::SystemClipboard clipboard;
  clipboard.setText("code 42");
  char* seen = SDL_GetClipboardText();
  EXPECT_STREQ(seen, "code 42");
  // SDL hands out a copy that the caller must free.
  SDL_free(seen);
  EXPECT_EQ(clipboard.text(), "code 42");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
