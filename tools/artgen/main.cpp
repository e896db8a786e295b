// Draws the game's placeholder art (PNG sprites and one icon atlas) and synthesises its placeholder
// sounds (WAVE tones), named as the game looks them up.
//   artgen OUTDIR [ASSETSDIR]   writes OUTDIR/art/*.png, OUTDIR/art/icons.{png,json} and OUTDIR/sounds/*.wav;
//                               with ASSETSDIR also the board's pictures its art request lists

#include "platform/media/Image.h"
#include "platform/media/Sdl.h"
#include "platform/media/TextRenderer.h"
#include "platform/media/Wave.h"
#include "tools/artgen/BoardArt.h"
#include "tools/artgen/Painter.h"
#include "tools/artgen/ScreenArt.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using media::Color;
using media::Image;

namespace {

// Text as an image whose alpha is the glyph coverage (white).
Image textImage(const std::string& text, int size) {
  // The font is opened afresh for each text, which is slow but leaves nothing to keep or release
  // between calls. Every failure returns an empty image, which labelAt takes as nothing to draw.
  TTF_Font* font = TTF_OpenFont(media::kDefaultFontPath, size);
  if (!font) return {};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  // The rendered surface has its own pixels, so the font can go before the result is checked, and
  // no early return leaks it.
  TTF_CloseFont(font);
  if (!rendered) return {};
  // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which is the layout
  // Painter reads and writes.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return {};
  Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
  // Copied row by row because a surface row may be padded: pitch is its length in bytes and can
  // exceed w * 4, while the image's rows are packed without gaps.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  // Freed only after the copy, as the loop reads straight from its pixels.
  SDL_FreeSurface(rgba);
  return image;
}

void labelAt(Painter& painter, const Image&, const std::string& text, int size, Color color, float cx, float cy) {
  // Fits the LabelPainter signature, so it can be handed to the screen and board art. It needs no
  // canvas, since the centre is given. When no glyphs can be made the picture is left without its
  // text and the run does not count that as an error.
  const Image glyphs = textImage(text, size);
  if (glyphs.empty()) return;
  // The centre becomes a top left corner in whole pixels: a text 21 wide around cx 35 starts at
  // 24.5, cut to 24. The white glyphs take their colour from the tint.
  painter.stamp(glyphs, static_cast<int>(cx - glyphs.width / 2.0f), static_cast<int>(cy - glyphs.height / 2.0f), color);
}

void label(Painter& painter, const Image& canvas, const std::string& text, int size, Color color, float cy = -1) {
  // Centres the text across the canvas, which is read for its size only. A negative cy, the
  // default, stands for the middle of the height, so a text cannot be centred above the top edge
  // through this helper.
  labelAt(painter, canvas, text, size, color, canvas.width / 2.0f, cy < 0 ? canvas.height / 2.0f : cy);
}

// A picture waiting to be painted. ScreenSprite carries the same first four members, and main
// turns those entries into this type so that one loop can paint them all.
struct SpriteRecipe {
  std::string name;
  int width, height;
  std::function<void(Painter&, const Image&)> draw;
  // Set only by the icon helper in recipes(); such a picture is written both as its own file and
  // into the atlas.
  bool inAtlas = false;
};

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kDark{40, 40, 60, 255};
constexpr Color kShadow{0, 0, 0, 70};

Color shade(Color c, float f) {
  // Clamped because factors above 1 can pass the byte range: 245 * 1.15 is about 282 and becomes
  // 255. Alpha is left alone.
  auto s = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
  return {s(c.r), s(c.g), s(c.b), c.a};
}

void button(Painter& p, const Image& img, Color base, const std::string& text) {
  // Everything follows the picture's size. At a height of 96 the shadow spans y 6 to 94, the body
  // 2 to 90 and the light band 5 to about 48, so 4 rows of shadow show under the body.
  const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
  p.roundedRect(2, 6, w - 4, h - 8, h * 0.3f, kShadow);
  p.roundedRect(2, 2, w - 4, h - 8, h * 0.3f, shade(base, 0.8f));
  p.roundedRect(6, 5, w - 12, h * 0.45f, h * 0.22f, shade(base, 1.15f));
  // The text is centred at (h - 6) / 2, near the middle of the raised body rather than of the
  // whole picture. recipes() passes no text, so its colour buttons come out blank.
  if (!text.empty()) label(p, img, text, static_cast<int>(h * 0.4f), kWhite, (h - 6) / 2);
}

// A gem for each board colour: different shapes so colour-blind players and tests can tell them apart.
void gem(Painter& p, const Image& img, Color c, int shape) {
  // Each shape is drawn twice, first larger at three quarters brightness as the rim, then smaller
  // in the full colour. The picture must be square, as height is not looked at.
  const float s = static_cast<float>(img.width), m = s / 2;
  switch (shape) {
    case 0:
      p.circle(m, m, s * 0.42f, shade(c, 0.75f));
      // Moved up 2 pixels so that the rim is thicker below. At s 70 about 2 pixels of it show at
      // the top and 6 at the bottom.
      p.circle(m, m - 2, s * 0.36f, c);
      break;
    case 1:
      p.polygon({m, s * 0.06f, s * 0.94f, m, m, s * 0.94f, s * 0.06f, m}, shade(c, 0.75f));
      p.polygon({m, s * 0.14f, s * 0.86f, m, m, s * 0.86f, s * 0.14f, m}, c);
      break;
    case 2:
      p.roundedRect(s * 0.1f, s * 0.1f, s * 0.8f, s * 0.8f, s * 0.18f, shade(c, 0.75f));
      p.roundedRect(s * 0.16f, s * 0.14f, s * 0.68f, s * 0.68f, s * 0.14f, c);
      break;
    case 3:
      p.polygon({m, s * 0.08f, s * 0.92f, s * 0.88f, s * 0.08f, s * 0.88f}, shade(c, 0.75f));
      p.polygon({m, s * 0.2f, s * 0.8f, s * 0.82f, s * 0.2f, s * 0.82f}, c);
      break;
    case 4:
      p.star(m, m + 2, s * 0.46f, s * 0.22f, shade(c, 0.75f));
      p.star(m, m, s * 0.4f, s * 0.19f, c);
      break;
    default: {
      std::vector<float> hex;
      for (int i = 0; i < 6; ++i) {
        // Corners every 60 degrees starting on the right, so the hexagon points left and right and
        // has flat edges at the top and bottom.
        const float a = static_cast<float>(i * std::numbers::pi / 3);
        hex.push_back(m + s * 0.44f * std::cos(a));
        hex.push_back(m + s * 0.44f * std::sin(a));
      }
      p.polygon(hex, shade(c, 0.75f));
      // Shrinks the corners towards the centre. x and y can share one loop because both are
      // centred on m. At s 70 the right corner moves from 65.8 to about 61.2. The rim must be
      // painted before this, since the points are changed in place.
      for (std::size_t i = 0; i < hex.size(); ++i) hex[i] = m + (hex[i] - m) * 0.85f;
      p.polygon(hex, c);
    }
  }
  // Common to all shapes and drawn last, or the face would cover it.
  p.circle(m - s * 0.12f, m - s * 0.14f, s * 0.07f, Color{255, 255, 255, 170});
}

std::vector<SpriteRecipe> recipes() {
  // Collects recipes without painting anything. The functions run later from paint(), so they copy
  // what they need instead of referring to locals here.
  std::vector<SpriteRecipe> list;
  const Color gemColours[] = {{230, 60, 60, 255}, {250, 200, 40, 255}, {60, 130, 240, 255},
                              {70, 190, 80, 255}, {170, 80, 220, 255}, {250, 140, 40, 255}};
  // One index picks colour and shape together, while the names count from 1: element_1 is the red
  // circle with shape 0, and element_6 the orange hexagon that gem() draws by default.
  for (int i = 0; i < 6; ++i)
    list.push_back({"element_" + std::to_string(i + 1), 70, 70,
                    [c = gemColours[i], i](Painter& p, const Image& img) { gem(p, img, c, i); }});

  // See-through, so what lies behind the board stays visible through the cells.
  list.push_back({"cell_bg", 70, 70, [](Painter& p, const Image&) {
                    p.roundedRect(1, 1, 68, 68, 8, Color{30, 50, 110, 150});
                  }});
  list.push_back({"board_bg", 650, 650, [](Painter& p, const Image&) {
                    p.roundedRect(0, 0, 650, 650, 24, Color{20, 30, 70, 190});
                  }});
  list.push_back({"bg_main", 360, 640, [](Painter& p, const Image&) {
                    p.verticalGradient({120, 200, 250, 255}, {250, 220, 160, 255});
                    // Scatters twelve faint dots without random numbers, so each run gives the
                    // same picture. * and % bind equally from left to right, so the offset is (i *
                    // 29) % 330. The last dot has i 11: x is 30 + 319, and y wraps from 583 to 23,
                    // giving 63.
                    for (int i = 0; i < 12; ++i)
                      p.circle(30.0f + i * 29 % 330, 40.0f + i * 53 % 560, 10, {255, 255, 255, 60});
                  }});
  list.push_back({"bg_game", 360, 640, [](Painter& p, const Image&) {
                    p.verticalGradient({90, 150, 230, 255}, {160, 110, 200, 255});
                  }});
  list.push_back({"parentTBgSpriteType1Index1", 360, 640, [](Painter& p, const Image&) {
                    p.verticalGradient({140, 210, 170, 255}, {60, 140, 110, 255});
                  }});
  list.push_back({"parentTBgSpriteType3", 360, 640, [](Painter& p, const Image&) {
                    p.verticalGradient({250, 190, 200, 255}, {200, 120, 160, 255});
                  }});
  list.push_back({"panel_bg", 120, 120, [](Painter& p, const Image&) {
                    // The brown outer plate remains as a 6 pixel border around the light one,
                    // whose smaller radius keeps the corners parallel.
                    p.roundedRect(0, 0, 120, 120, 24, Color{90, 60, 40, 255});
                    p.roundedRect(6, 6, 108, 108, 20, Color{255, 240, 210, 255});
                  }});
  // clear() writes the pixels instead of blending, so the whole square becomes one opaque colour
  // with no soft edge.
  list.push_back({"mask_black", 8, 8, [](Painter& p, const Image&) { p.clear({0, 0, 0, 255}); }});
  list.push_back({"white", 8, 8, [](Painter& p, const Image&) { p.clear(kWhite); }});
  // A holder's own picture when only its children should show (the flights of collected pieces).
  list.push_back({"clear", 8, 8, [](Painter&, const Image&) {}});
  list.push_back({"mask", 8, 8, [](Painter& p, const Image&) { p.clear(kWhite); }});
  list.push_back({"bar_bg", 200, 28, [](Painter& p, const Image&) {
                    p.roundedRect(0, 0, 200, 28, 14, Color{50, 40, 70, 255});
                  }});
  // Has the same size and corner radius as bar_bg, so the two outlines coincide when one is laid
  // over the other.
  list.push_back({"bar_fill", 200, 28, [](Painter& p, const Image&) {
                    p.roundedRect(0, 0, 200, 28, 14, Color{250, 190, 40, 255});
                    p.roundedRect(6, 4, 188, 8, 4, Color{255, 240, 160, 255});
                  }});
  const std::pair<const char*, Color> buttons[] = {{"btn_green", {70, 190, 80, 255}},
                                                   {"btn_yellow", {245, 180, 30, 255}},
                                                   {"btn_red", {220, 70, 60, 255}},
                                                   {"btn_blue", {60, 130, 230, 255}}};
  // The colour is copied into the function because the buttons array no longer exists when it
  // runs.
  for (const auto& [name, colour] : buttons)
    list.push_back({name, 240, 96, [c = colour](Painter& p, const Image& img) { button(p, img, c, ""); }});
  list.push_back({"btn_close", 64, 64, [](Painter& p, const Image&) {
                    p.circle(32, 33, 30, kShadow);
                    p.circle(32, 31, 29, Color{220, 70, 60, 255});
                    p.line(20, 19, 44, 43, 7, kWhite);
                    p.line(44, 19, 20, 43, 7, kWhite);
                  }});

  // Icons also go into one atlas, the way the game's small pictures are packed.
  auto icon = [&list](std::string name, std::function<void(Painter&, const Image&)> draw) {
    // The fixed size of 64 is tied to the 66 pixel cell in writeAtlas(); larger icons would run
    // into their neighbours there. The final true marks the picture for the atlas.
    list.push_back({std::move(name), 64, 64, std::move(draw), true});
  };
  icon("icon_gold", [](Painter& p, const Image& img) {
    p.circle(32, 32, 28, Color{200, 140, 20, 255});
    p.circle(32, 31, 23, Color{250, 200, 50, 255});
    label(p, img, "G", 30, Color{200, 140, 20, 255});
  });
  icon("icon_diamond", [](Painter& p, const Image&) {
    p.polygon({32, 4, 60, 24, 32, 60, 4, 24}, Color{40, 160, 230, 255});
    p.polygon({32, 10, 50, 24, 32, 36, 14, 24}, Color{150, 220, 255, 255});
  });
  icon("icon_star", [](Painter& p, const Image&) {
    p.star(32, 34, 30, 13, Color{200, 140, 20, 255});
    p.star(32, 32, 27, 12, Color{255, 215, 50, 255});
  });
  icon("icon_star_empty", [](Painter& p, const Image&) { p.star(32, 32, 28, 12, Color{90, 90, 110, 255}); });
  icon("icon_lock", [](Painter& p, const Image&) {
    // The shackle is a whole ring from y 10 to 42. The body starts at y 26 and is drawn after it,
    // covering the lower half.
    p.ring(32, 26, 16, 6, Color{120, 120, 130, 255});
    p.roundedRect(12, 26, 40, 30, 6, Color{160, 160, 175, 255});
    p.circle(32, 40, 5, kDark);
  });
  icon("icon_add", [](Painter& p, const Image&) {
    p.circle(32, 32, 28, Color{70, 190, 80, 255});
    p.line(32, 16, 32, 48, 8, kWhite);
    p.line(16, 32, 48, 32, 8, kWhite);
  });
  icon("icon_video", [](Painter& p, const Image&) {
    p.roundedRect(4, 14, 56, 36, 8, Color{230, 70, 120, 255});
    p.polygon({26, 22, 42, 32, 26, 42}, kWhite);
  });
  icon("icon_hp", [](Painter& p, const Image&) {
    // A heart from two circles and a triangle. All three are opaque and of one colour, so their
    // overlaps leave no seams.
    p.circle(22, 24, 13, Color{230, 60, 80, 255});
    p.circle(42, 24, 13, Color{230, 60, 80, 255});
    p.polygon({10, 30, 54, 30, 32, 56}, Color{230, 60, 80, 255});
  });
  icon("icon_pause", [](Painter& p, const Image&) {
    p.circle(32, 32, 29, Color{60, 130, 230, 255});
    p.roundedRect(20, 18, 8, 28, 3, kWhite);
    p.roundedRect(36, 18, 8, 28, 3, kWhite);
  });
  icon("icon_check", [](Painter& p, const Image&) {
    p.circle(32, 32, 28, Color{70, 190, 80, 255});
    p.line(18, 33, 28, 44, 8, kWhite);
    p.line(28, 44, 47, 21, 8, kWhite);
  });
  icon("icon_redbag", [](Painter& p, const Image& img) {
    p.roundedRect(12, 4, 40, 56, 8, Color{220, 40, 40, 255});
    p.circle(32, 26, 8, Color{250, 200, 50, 255});
    (void)img;
  });
  icon("finger", [](Painter& p, const Image&) {
    // The finger reaches down to y 38 while the hand starts at y 28, so the two join without a
    // gap.
    p.roundedRect(26, 4, 14, 34, 7, Color{255, 220, 190, 255});
    p.roundedRect(16, 28, 34, 30, 12, Color{255, 220, 190, 255});
  });
  list.push_back({"mascot", 200, 200, [](Painter& p, const Image& img) {
                    p.circle(100, 120, 70, Color{250, 180, 90, 255});
                    // The ears start inside the head's circle and share its colour, so they look
                    // like one piece with it.
                    p.polygon({40, 90, 60, 20, 95, 60}, Color{250, 180, 90, 255});
                    p.polygon({160, 90, 140, 20, 105, 60}, Color{250, 180, 90, 255});
                    p.circle(75, 110, 10, kDark);
                    p.circle(125, 110, 10, kDark);
                    p.star(100, 140, 8, 4, Color{230, 90, 90, 255});
                    // Placed at y 175, below the face and still on the circle, which ends at 190.
                    label(p, img, "喵", 28, kDark, 175);
                  }});
  list.push_back({"logo", 480, 160, [](Painter& p, const Image& img) {
                    p.roundedRect(0, 0, 480, 160, 40, Color{230, 80, 110, 255});
                    p.roundedRect(10, 10, 460, 140, 32, Color{255, 150, 170, 255});
                    label(p, img, "Match 3", 72, kWhite);
                  }});
  return list;
}

// Sounds named by the keys the game plays; each key gets its own little tune.
struct SoundRecipe {
  // Becomes the file name, with .wav added.
  std::string name;
  // Handed to media::makeTone unchanged.
  media::ToneSpec tone;
};

std::vector<SoundRecipe> sounds() {
  using media::Waveform;
  // The names are lookup keys and are used letter for letter, Chinese ones included, so changing
  // one changes the file the game finds. A repeated name would overwrite the earlier sound without
  // a message. The first list holds pitches in hertz. Entries that leave out the last number get
  // the default of ToneSpec.
  std::vector<SoundRecipe> list = {
      {"BGM",
       {{262, 330, 392, 523, 392, 330, 294, 349, 440, 349, 294, 247, 262, 0, 262, 0}, 0.25, 0.25, Waveform::Triangle}},
      {"胜利BGM", {{523, 659, 784, 1047, 784, 1047, 1319, 0}, 0.3, 0.25, Waveform::Triangle}},
      {"Win", {{523, 659, 784, 1047}, 0.12, 0.45, Waveform::Square}},
      {"sound_click_button", {{880}, 0.05, 0.4, Waveform::Sine}},
      {"sound_win_star", {{1319, 1568}, 0.08, 0.4, Waveform::Sine}},
      {"失败界面", {{392, 349, 311, 262}, 0.18, 0.4, Waveform::Triangle}},
      {"sound_targetboard", {{660, 880}, 0.1, 0.4, Waveform::Sine}},
      {"SoundCollect", {{1200}, 0.06, 0.35, Waveform::Sine, 2000}},
      {"SoundCollectionComplete", {{784, 988, 1175}, 0.08, 0.4, Waveform::Sine}},
      {"StepAdd", {{600, 900}, 0.07, 0.4, Waveform::Square}},
      {"道具数量增加", {{700, 1050}, 0.07, 0.4, Waveform::Sine}},
      {"互动音效", {{500, 750, 500}, 0.08, 0.4, Waveform::Triangle}},
      {"锤子音效", {{150}, 0.15, 0.5, Waveform::Noise}},
      {"SoundPlayerMove", {{440}, 0.08, 0.35, Waveform::Sine, 1500}},
      {"SoundError", {{200, 160}, 0.1, 0.4, Waveform::Square}},
      {"SoundBomb2", {{80}, 0.35, 0.55, Waveform::Noise}},
      {"单火箭", {{300}, 0.3, 0.4, Waveform::Sine, 3000}},
      {"合成彩球音效", {{523, 784, 1047, 1568}, 0.06, 0.4, Waveform::Sine}},
      {"合成炸弹音效", {{330, 262}, 0.1, 0.45, Waveform::Square}},
      {"彩球+彩球", {{784, 1047, 1319, 1568, 2093}, 0.06, 0.4, Waveform::Sine}},
      {"火箭+炸弹", {{100}, 0.4, 0.5, Waveform::Noise}},
      {"炸弹+炸弹", {{60}, 0.5, 0.55, Waveform::Noise}},
      {"淤泥出现", {{180, 140}, 0.15, 0.4, Waveform::Triangle}},
      {"sound_shuaxin", {{400}, 0.4, 0.35, Waveform::Sine, 1200}},
      {"sound_rake", {{250}, 0.25, 0.4, Waveform::Noise}},
      {"sound_basket", {{350, 450}, 0.12, 0.4, Waveform::Triangle}},
      {"sound_skill4_2", {{600}, 0.2, 0.4, Waveform::Square, -1500}},
      {"sound_skillT_2", {{700}, 0.12, 0.35, Waveform::Square, -2000}},
      {"soundskill5cake2", {{90, 0, 90}, 0.12, 0.5, Waveform::Noise}},
      {"soundskill5cake3", {{70, 0, 70, 0, 70}, 0.1, 0.5, Waveform::Noise}},
      {"胜利飞音效", {{800}, 0.3, 0.35, Waveform::Sine, 2500}},
      // The SDK panels' sounds.
      {"转盘弹出", {{392, 523, 659}, 0.07, 0.4, Waveform::Triangle}},
      {"转盘旋转", {{988, 0, 988, 0, 988, 0, 988}, 0.04, 0.3, Waveform::Square}},
      {"hb气泡弹出", {{440}, 0.12, 0.4, Waveform::Sine, 2400}},
      {"hb气泡点击", {{1047, 1397}, 0.05, 0.4, Waveform::Sine}},
      {"通用点击", {{1175}, 0.04, 0.4, Waveform::Triangle}},
      {"错误音", {{233, 233}, 0.09, 0.4, Waveform::Square}},
      {"关闭按钮", {{784, 523}, 0.05, 0.4, Waveform::Sine}},
      {"开始按钮", {{523, 784, 1047}, 0.06, 0.45, Waveform::Triangle}},
      {"确定按钮", {{659, 988}, 0.06, 0.4, Waveform::Sine}},
      {"次数增加", {{880, 1109, 1319}, 0.05, 0.4, Waveform::Sine}},
      // The board's obstacles, from the element catalogue's sound lists.
      {"sound_box", {{160}, 0.12, 0.45, Waveform::Noise}},
      {"sound_cat", {{600, 900, 700}, 0.07, 0.35, Waveform::Triangle}},
      {"sound_chain", {{1400, 0, 1300}, 0.04, 0.35, Waveform::Square}},
      {"sound_escape", {{500}, 0.2, 0.35, Waveform::Sine, 1800}},
      {"sound_floor", {{210}, 0.1, 0.4, Waveform::Triangle}},
      {"sound_glass", {{2093, 1760}, 0.05, 0.35, Waveform::Sine}},
      {"sound_haixing1", {{660}, 0.08, 0.35, Waveform::Triangle}},
      {"sound_haixing2", {{740}, 0.08, 0.35, Waveform::Triangle}},
      {"sound_haixing3", {{830}, 0.08, 0.35, Waveform::Triangle}},
      {"sound_ice", {{1568, 1865}, 0.05, 0.35, Waveform::Square}},
      {"sound_mangosteen", {{330, 415}, 0.08, 0.4, Waveform::Sine}},
      {"sound_popsicle", {{1319, 988}, 0.06, 0.35, Waveform::Triangle}},
      {"sound_qipao", {{300}, 0.1, 0.35, Waveform::Sine, 3000}},
      {"sound_stone", {{120}, 0.12, 0.5, Waveform::Noise}},
      {"sound_tree", {{196, 247}, 0.08, 0.4, Waveform::Triangle}},
      {"sound_trophy", {{1047, 1319, 1568, 2093}, 0.05, 0.35, Waveform::Sine}},
      {"sound_yuni", {{140, 110}, 0.1, 0.4, Waveform::Triangle}},
      // The combo banners' voices.
      {"juicy", {{523, 659}, 0.1, 0.4, Waveform::Square}},
      {"yummy", {{587, 740}, 0.1, 0.4, Waveform::Square}},
      {"delicious", {{659, 831, 988}, 0.09, 0.4, Waveform::Square}},
      {"fantastic", {{698, 880, 1047, 1397}, 0.08, 0.4, Waveform::Square}},
      {"partytime", {{784, 988, 1175, 1568, 1175, 1568}, 0.08, 0.4, Waveform::Square}},
  };
  // Combo steps rise by a whole tone each.
  for (int i = 0; i <= 6; ++i)
    list.push_back({"remove_" + std::to_string(i), {{523.25 * std::pow(2.0, i / 6.0)}, 0.12, 0.4, Waveform::Sine}});
  // The combo sounds close the list. They run from remove_0 at 523.25 Hz to remove_6 at 1046.5 Hz,
  // one octave higher, with remove_3 at about 740 Hz between them. The divisor 6.0 has to stay a
  // floating point number: in whole numbers i / 6 would be 0 for the first six steps and they
  // would all sound alike.
  return list;
}

Color hexColor(const std::string& text) {
  // Only the form with six digits after the # is read; a short "#fff" or a colour word gives the
  // neutral grey instead of an error.
  if (text.size() != 7 || text[0] != '#') return {200, 200, 200, 255};
  const auto channel = [&text](int at) {
    // Reads two hex digits from the given position: "#ff8000" has ff at 1, 80 at 3 and 00 at 5,
    // giving 255, 128 and 0. Letters that are not hex digits, as in "zz", count as 0.
    return static_cast<std::uint8_t>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16));
  };
  return {channel(1), channel(3), channel(5), 255};
}

// The board's placeholder pictures as its art request lists them (assets/board/elementArt.json).
std::vector<SpriteRecipe> boardArt(const fs::path& assets) {
  std::vector<SpriteRecipe> list;
  std::ifstream in(assets / "board" / "elementArt.json");
  // The last argument switches exceptions off. A file that is absent or malformed then yields a
  // discarded value, which is not an object, so the check below handles both cases.
  const nlohmann::json request = nlohmann::json::parse(in, nullptr, false);
  // The order counts: contains() needs an object, and indexing a const value is only allowed for a
  // key that exists.
  if (!request.is_object() || !request.contains("sprites") || !request["sprites"].is_array()) {
    // Reported but not counted as a failure: the caller just gets no board pictures, and the exit
    // code is unaffected.
    std::cerr << "artgen: no board art request under " << assets << '\n';
    return list;
  }
  for (const auto& entry : request["sprites"]) {
    // An entry without a text name is skipped, since the name is needed for the file; the rest of
    // the list is still used.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
    BoardSprite sprite;
    sprite.name = entry["name"].get<std::string>();
    // Keys left out fall back to defaults. The clamp keeps the picture from being empty or huge: 0
    // becomes 8 and 600 becomes 512.
    sprite.size = std::clamp(entry.value("size", 70), 8, 512);
    sprite.shape = entry.value("shape", std::string("circle"));
    // The default equals the grey hexColor() falls back to, c8 being 200, so an absent and an
    // unreadable colour look the same.
    sprite.color = hexColor(entry.value("color", std::string("#c8c8c8")));
    sprite.label = entry.value("label", std::string());
    // Board pictures are square. The function keeps its own copy of sprite, because the loop's
    // variable and the parsed request are gone when it runs. They stay out of the atlas, as
    // inAtlas keeps its default.
    list.push_back({sprite.name, sprite.size, sprite.size,
                    [sprite](Painter& p, const Image& img) { drawBoardSprite(p, img, sprite, labelAt); }});
  }
  return list;
}

Image paint(const SpriteRecipe& recipe) {
  // The buffer starts filled with zeros, so the picture is fully transparent and whatever the
  // recipe leaves alone stays so. The "clear" recipe relies on this. The buffer must hold width *
  // height * 4 bytes, as Painter works out its offsets from the two sizes.
  Image image{recipe.width, recipe.height,
              std::vector<std::uint8_t>(static_cast<std::size_t>(recipe.width) * recipe.height * 4)};
  Painter painter(image);
  // The recipe gets the image as well as the painter, since some read its size from it. Both refer
  // to the same pixels.
  recipe.draw(painter, image);
  return image;
}

// Shelf packing in one row per icon size; the icons are small and few.
bool writeAtlas(const std::vector<std::pair<std::string, Image>>& icons, const fs::path& folder) {
  // A cell is a 64 pixel icon with a clear pixel on each side. Neighbours are therefore 2 pixels
  // apart, which keeps their colours from mixing at the edges when the sheet is drawn scaled.
  const int columns = 8, cell = 66;
  // Division rounded up: the 12 icons of recipes() give 19 / 8, so 2 rows and a sheet of 528 by
  // 132.
  const int rows = static_cast<int>((icons.size() + columns - 1) / columns);
  // At least one row, so that an empty list still gives a valid, blank sheet.
  Image sheet{columns * cell, std::max(rows, 1) * cell,
              std::vector<std::uint8_t>(static_cast<std::size_t>(columns) * cell * std::max(rows, 1) * cell * 4)};
  Painter painter(sheet);
  nlohmann::ordered_json frames;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const auto& [name, image] = icons[i];
    // Column and row from the running index, plus 1 for the border. Icon 9 goes to column 1, row
    // 1, so x and y are both 67.
    const int x = static_cast<int>(i % columns) * cell + 1, y = static_cast<int>(i / columns) * cell + 1;
    // White as the tint leaves the icon's colours as they are.
    painter.stamp(image, x, y, kWhite);
    // The position recorded is that of the icon itself, without the border. The ordered JSON type
    // keeps the frames in the order they were added.
    frames[name] = {{"x", x}, {"y", y}, {"w", image.width}, {"h", image.height}};
  }
  std::ofstream json(folder / "icons.json");
  json << nlohmann::ordered_json{{"image", "icons.png"}, {"frames", frames}}.dump(2) << '\n';
  // The JSON text has been written by now, whatever happens to the PNG; the result is true only if
  // both went well.
  return media::savePng(sheet, (folder / "icons.png").string()) && static_cast<bool>(json);
}

}  // namespace

int main(int argc, char** argv) {
  // Wrong usage returns 2 and leaves the disk untouched; failures later on return 1.
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: artgen OUTDIR [ASSETSDIR]\n";
    return 2;
  }
  const fs::path out = argv[1];
  // Existing folders are fine, so a second run writes over the earlier files.
  fs::create_directories(out / "art");
  fs::create_directories(out / "sounds");
  // Created before the first picture is painted and kept until main returns, so it outlives all
  // the text drawing. If it cannot start, the run ends here with the folders made but empty.
  media::SdlVideo video(true);
  if (!video.ok()) return 1;

  bool ok = true;
  std::vector<std::pair<std::string, Image>> atlasIcons;
  // The three sources are joined in a fixed order: general pictures, screen pictures, then the
  // board's. As each is saved under its name, a later one replaces an earlier one of the same name
  // on disk.
  std::vector<SpriteRecipe> pictures = recipes();
  for (ScreenSprite& sprite : screenSprites(labelAt))
    pictures.push_back({std::move(sprite.name), sprite.width, sprite.height, std::move(sprite.draw)});
  // Without the second argument the board's pictures are left out, and that is no error.
  if (argc == 3)
    for (SpriteRecipe& recipe : boardArt(argv[2])) pictures.push_back(std::move(recipe));
  for (const SpriteRecipe& recipe : pictures) {
    Image image = paint(recipe);
    // &= still evaluates its right side when ok is already false, so one failed file does not keep
    // the others from being written.
    ok &= media::savePng(image, (out / "art" / (recipe.name + ".png")).string());
    // Moved only after saving, because the move empties image.
    if (recipe.inAtlas) atlasIcons.emplace_back(recipe.name, std::move(image));
  }
  // Has to follow the loop, which fills atlasIcons.
  ok &= writeAtlas(atlasIcons, out / "art");
  for (const SoundRecipe& sound : sounds())
    ok &= media::writeWav((out / "sounds" / (sound.name + ".wav")).string(), media::makeTone(sound.tone));
  // One message covers all failures; the files that could be written stay in place.
  if (!ok) std::cerr << "artgen: some files could not be written under " << out << '\n';
  return ok ? 0 : 1;
}
