#pragma once

namespace app {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The game's screen: 720 x 1280 pixels, portrait 9:16.
inline constexpr PixelSize kGameScreen{720, 1280};
// Room kept above the window for its title bar, which the display's usable area does not take off.
inline constexpr int kTitleBarRoom = 32;

// The window for a display's usable area (pixels, SDL's usable display bounds): the game's screen when it
// fits, else the largest exact 9:16 size (a multiple of 9 x 16) that fits under the title bar. An area that
// cannot be measured (zero or negative) or holds no 9:16 size gives the game's screen.
PixelSize windowSizeFor(int usableWidth, int usableHeight);

}  // namespace app
