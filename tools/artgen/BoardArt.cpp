/*
 * Paints one board sprite into a square image, choosing the drawing by the sprite's shape name.
 * drawBoardSprite() picks a branch, which calls the Painter directly or goes through helpers that
 * build outlines as flat x, y lists and fill them with a rim. Sizes are nearly all fractions of
 * the image width, so a drawing scales with its image, and y grows downwards. Later calls paint
 * over earlier ones, so the order within a branch decides what shows. After the shape comes the
 * label, as a special mark or a text badge, except for frame pieces, whose label is an index.
 */
#include "tools/artgen/BoardArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using media::Color;

namespace {

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kInk{40, 30, 30, 255};
constexpr float kPi = std::numbers::pi_v<float>;

// Scales the three colour channels and leaves alpha alone. Factors above 1 lighten and stop at
// 255: 200 * 1.4 = 280 becomes 255. Fractions are cut off, not rounded.
Color shade(Color c, float f) {
  auto s = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
  return {s(c.r), s(c.g), s(c.b), c.a};
}

Color withAlpha(Color c, std::uint8_t a) {
  c.a = a;
  return c;
}

// Points of a regular polygon (or a circle's outline with many corners).
std::vector<float> regular(float cx, float cy, float r, int corners, float startAngle) {
  // Flat list of x, y pairs, the form Painter::polygon takes. The first corner lies at startAngle,
  // where 0 is to the right of the centre, and the rest follow clockwise on screen because y grows
  // downwards. With six corners from 0, the hexagon has points left and right and flat edges above
  // and below.
  std::vector<float> xy;
  for (int i = 0; i < corners; ++i) {
    const float a = startAngle + 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
    xy.push_back(cx + r * std::cos(a));
    xy.push_back(cy + r * std::sin(a));
  }
  return xy;
}

// Works on its own copy, so the caller's outline stays as it was. Each point moves along its line
// to (cx, cy); the list must hold whole pairs, since the loop reads i + 1 without a check.
std::vector<float> scaled(std::vector<float> xy, float cx, float cy, float f) {
  for (std::size_t i = 0; i < xy.size(); i += 2) {
    xy[i] = cx + (xy[i] - cx) * f;
    xy[i + 1] = cy + (xy[i + 1] - cy) * f;
  }
  return xy;
}

// A filled outline with a darker rim and a highlight: the look of every piece.
void solid(Painter& p, const std::vector<float>& xy, float cx, float cy, Color c) {
  // The dark shape goes down at full size and the 86% copy covers its middle, so the rim is what
  // is left. Its width is 14% of the distance from (cx, cy): for a circle of radius 0.42 s, about
  // 0.06 s. The centre has to sit well inside the outline, or the rim comes out lopsided.
  p.polygon(xy, shade(c, 0.7f));
  p.polygon(scaled(xy, cx, cy, 0.86f), c);
}

// Half-transparent spot at the upper left; call it after the body is filled, or the body hides it.
void highlight(Painter& p, float s) {
  p.circle(s * 0.36f, s * 0.32f, s * 0.07f, Color{255, 255, 255, 170});
}

// An almond turned 45 degrees, with its vein.
std::vector<float> leafOutline(float s) {
  std::vector<float> xy;
  // Sine and cosine of -45 degrees, used by add() to turn each point about the image centre. The
  // left tip (0.06 s, 0.5 s) lands near (0.19 s, 0.81 s), at the lower left, where the caller
  // draws the stem.
  const float m = s / 2, c = std::cos(-kPi / 4), sn = std::sin(-kPi / 4);
  auto add = [&](float x, float y) {
    xy.push_back(m + (x - m) * c - (y - m) * sn);
    xy.push_back(m + (x - m) * sn + (y - m) * c);
  };
  // One edge from tip to tip, both included. The sine is 0 at the tips and 1 halfway, where the
  // edge is 0.3 s from the axis.
  for (int i = 0; i <= 16; ++i) {
    const float t = static_cast<float>(i) / 16;
    add(s * 0.06f + t * s * 0.88f, m - std::sin(kPi * t) * s * 0.3f);
  }
  // The other edge runs back from 15 to 1, leaving out the tips so they are not added twice; the
  // outline has 17 + 15 = 32 points.
  for (int i = 15; i > 0; --i) {
    const float t = static_cast<float>(i) / 16;
    add(s * 0.06f + t * s * 0.88f, m + std::sin(kPi * t) * s * 0.3f);
  }
  return xy;
}

std::vector<float> dropOutline(float s) {
  // The pointed top comes first; the polygon's closing edge leads back to it from the end of the
  // arc.
  std::vector<float> xy{s * 0.5f, s * 0.06f};
  const float cx = s * 0.5f, cy = s * 0.6f, r = s * 0.32f;
  for (int i = 0; i <= 20; ++i) {
    // The arc runs from -30 to 210 degrees through the bottom at 90. Both ends have a sine of
    // -0.5, so they lie level at 0.6 s - 0.16 s = 0.44 s and the two straight sides match.
    const float a = -kPi / 6 + (kPi + kPi / 3) * static_cast<float>(i) / 20;
    xy.push_back(cx + r * std::cos(a));
    xy.push_back(cy + r * std::sin(a));
  }
  return xy;
}

// Draws the sign for "H", "V", "B" or "F" over a finished piece; other text draws nothing.
// drawBoardSprite() keeps its own list of these four in isMark, so a new mark has to be added in
// both places.
void specialMark(Painter& p, float s, const std::string& mark) {
  const float m = s / 2;
  const Color stripe{255, 255, 255, 235};
  if (mark == "H" || mark == "V") {
    const bool across = mark == "H";
    for (float off : {-0.12f, 0.12f}) {
      if (across)
        p.line(s * 0.14f, m + off * s, s * 0.86f, m + off * s, s * 0.07f, stripe);
      else
        p.line(m + off * s, s * 0.14f, m + off * s, s * 0.86f, s * 0.07f, stripe);
    }
    // Arrow heads at both ends say which way the line clears.
    for (float dir : {-1.0f, 1.0f}) {
      // For dir -1 the tip is at 0.04 s and the base at 0.2 s. The stripes start at 0.14 s, so the
      // heads overlap their ends and must be drawn after them.
      const float tip = m + dir * s * 0.46f, base = m + dir * s * 0.3f;
      if (across)
        p.polygon({tip, m, base, m - s * 0.14f, base, m + s * 0.14f}, kWhite);
      else
        p.polygon({m, tip, m - s * 0.14f, base, m + s * 0.14f, base}, kWhite);
    }
  } else if (mark == "B") {
    p.circle(m, m + s * 0.05f, s * 0.22f, kInk);
    // The line starts inside the dark ball and ends by the star's centre, so the three parts join
    // without a gap.
    p.line(m + s * 0.1f, m - s * 0.12f, m + s * 0.2f, m - s * 0.26f, s * 0.05f, Color{120, 90, 60, 255});
    p.star(m + s * 0.22f, m - s * 0.28f, s * 0.09f, s * 0.04f, Color{255, 210, 60, 255});
    p.circle(m - s * 0.07f, m - s * 0.02f, s * 0.05f, Color{255, 255, 255, 150});
  } else if (mark == "F") {
    p.polygon({m, s * 0.16f, m + s * 0.2f, m, m + s * 0.16f, s * 0.74f, m - s * 0.16f, s * 0.74f, m - s * 0.2f, m},
              Color{255, 90, 20, 255});
    // Smaller yellow shape inside the orange one, hence drawn second.
    p.polygon({m, s * 0.36f, m + s * 0.1f, s * 0.56f, m + s * 0.08f, s * 0.7f, m - s * 0.08f, s * 0.7f, m - s * 0.1f,
               s * 0.56f},
              Color{255, 230, 80, 255});
  }
}

// Frame pieces: sides up, down, left, right (line end, edge), then the corners left-down, left-up,
// right-down, right-up (outer, inner). The image's top is the board's up.
void framePiece(Painter& p, float s, int index, Color c) {
  // Thickness of the border, a tenth of the tile; the other sizes here follow from it.
  const float t = s * 0.1f;
  const Color rim = c, light = shade(c, 1.3f);
  if (index < 8) {
    // Sides take two indices each, the even one being the line end: 5 gives side 2 (left) and a
    // plain edge.
    const int side = index / 2;
    const bool lineEnd = index % 2 == 0;
    // A line end fills just half of its side. Going clockwise round the tile it is the second
    // half: right half of the top, lower half of the right side, left half of the bottom, upper
    // half of the left side.
    const float from = lineEnd ? s * 0.5f : 0, to = s;
    switch (side) {
      case 0:
        p.roundedRect(from, 0, to - from, t, t / 3, rim);
        break;
      case 1:
        p.roundedRect(0, s - t, to - from, t, t / 3, rim);
        break;
      case 2:
        p.roundedRect(0, 0, t, to - from, t / 3, rim);
        break;
      default:
        p.roundedRect(s - t, from, t, to - from, t / 3, rim);
        break;
    }
    if (lineEnd) {
      // End points by side, in the same order as the switch: the middle of each edge, where the
      // half bar starts.
      const float ex[] = {s * 0.5f, s * 0.5f, t / 2, s - t / 2};
      const float ey[] = {t / 2, s - t / 2, s * 0.5f, s * 0.5f};
      p.circle(ex[side], ey[side], t * 0.8f, light);
    }
    return;
  }
  // Corners also take two indices each: 13 gives (13 - 8) / 2 = 2, right-down, and being odd it is
  // the inner one. Indices from 16 up match neither left nor down and draw as right-up.
  const int corner = (index - 8) / 2;
  const bool outer = index % 2 == 0;
  const bool left = corner < 2, down = corner == 0 || corner == 2;
  // The tile's own corner; down means y = s because image rows run downwards.
  const float cx = left ? 0 : s, cy = down ? s : 0;
  if (outer) {
    p.roundedRect(left ? 0 : s - t, down ? s - t : 0, t, t, t / 3, rim);
    p.circle(cx + (left ? t / 2 : -t / 2), cy + (down ? -t / 2 : t / 2), t * 0.7f, light);
  } else {
    // The ring is centred on the tile's corner, so just a quarter of it lies inside the image.
    p.ring(cx, cy, t * 2, t, rim);
  }
}

}  // namespace

void drawBoardSprite(Painter& p, const media::Image& image, const BoardSprite& sprite, const LabelPainter& label) {
  // Only the width is read; the image is taken to be square.
  const float s = static_cast<float>(image.width), m = s / 2;
  const Color c = sprite.color;
  const std::string& shape = sprite.shape;
  // Decides between a drawn mark and a text badge once the shape is done.
  const bool isMark = sprite.label == "H" || sprite.label == "V" || sprite.label == "B" || sprite.label == "F";

  if (shape == "circle") {
    solid(p, regular(m, m, s * 0.42f, 48, 0), m, m, c);
    highlight(p, s);
  } else if (shape == "diamond") {
    solid(p, {m, s * 0.04f, s * 0.96f, m, m, s * 0.96f, s * 0.04f, m}, m, m, c);
    highlight(p, s);
  } else if (shape == "star") {
    // The dark star is larger and sits 2 pixels lower, so more rim shows below. That offset is in
    // pixels and does not grow with s.
    p.star(m, m + 2, s * 0.48f, s * 0.22f, shade(c, 0.7f));
    p.star(m, m, s * 0.42f, s * 0.19f, c);
  } else if (shape == "leaf") {
    solid(p, leafOutline(s), m, m, c);
    p.line(s * 0.1f, s * 0.9f, s * 0.38f, s * 0.62f, s * 0.05f, Color{120, 90, 50, 255});  // the stem
  } else if (shape == "drop") {
    // The rim is scaled about 0.56 s, not the middle, because the drop's bulk lies low.
    solid(p, dropOutline(s), m, s * 0.56f, c);
    highlight(p, s);
  } else if (shape == "hexagon") {
    solid(p, regular(m, m, s * 0.46f, 6, 0), m, m, c);
    highlight(p, s);
  } else if (shape == "colourBall") {
    const Color bands[] = {{230, 60, 60, 255}, {250, 150, 40, 255}, {250, 220, 50, 255},
                           {70, 190, 80, 255}, {60, 130, 240, 255}, {160, 80, 220, 255}};
    // Largest first, with radii falling from 0.45 s to 0.15 s, so each disc leaves a 0.06 s band
    // of the one before. The sprite's colour is not used here.
    for (int i = 0; i < 6; ++i) p.circle(m, m, s * (0.45f - 0.06f * static_cast<float>(i)), bands[i]);
    p.circle(m, m, s * 0.09f, kWhite);
    highlight(p, s);
  } else if (shape == "popsicle") {
    // The stick goes first: its top at 0.6 s is hidden under the body, which reaches down to 0.68
    // s.
    p.roundedRect(s * 0.44f, s * 0.6f, s * 0.12f, s * 0.36f, s * 0.05f, Color{200, 160, 100, 255});
    p.roundedRect(s * 0.22f, s * 0.06f, s * 0.56f, s * 0.62f, s * 0.26f, shade(c, 0.75f));
    p.roundedRect(s * 0.27f, s * 0.1f, s * 0.46f, s * 0.52f, s * 0.22f, c);
    p.line(s * 0.36f, s * 0.2f, s * 0.36f, s * 0.5f, s * 0.05f, Color{255, 255, 255, 140});
  } else if (shape == "floor" || shape == "tile") {
    // A floor has a darker border, a plain middle and a diagonal stroke; a tile has a plain border
    // and a slightly lighter middle.
    p.roundedRect(0, 0, s, s, s * 0.08f, shade(c, shape == "floor" ? 0.85f : 1.0f));
    p.roundedRect(s * 0.06f, s * 0.06f, s * 0.88f, s * 0.88f, s * 0.06f, shape == "floor" ? c : shade(c, 1.06f));
    if (shape == "floor") p.line(s * 0.1f, s * 0.9f, s * 0.9f, s * 0.1f, s * 0.03f, shade(c, 0.8f));
  } else if (shape == "blobCover") {
    const Color goo = withAlpha(c, 175);
    p.roundedRect(s * 0.04f, s * 0.1f, s * 0.92f, s * 0.86f, s * 0.3f, goo);
    // Four bumps at x = 0.18, 0.39, 0.60 and 0.81 s break up the straight top edge.
    for (int i = 0; i < 4; ++i) p.circle(s * (0.18f + 0.21f * static_cast<float>(i)), s * 0.12f, s * 0.1f, goo);
    p.circle(s * 0.3f, s * 0.34f, s * 0.06f, Color{255, 255, 255, 90});
  } else if (shape == "blob") {
    // The list's type is deduced from the element that names std::tuple; the bare braces after it
    // then convert to that type, so one element must keep the name.
    for (auto [x, y, r] : {std::tuple{0.5f, 0.56f, 0.34f}, {0.3f, 0.4f, 0.2f}, {0.7f, 0.42f, 0.2f}})
      p.circle(s * x, s * y, s * r, c);
    p.circle(s * 0.38f, s * 0.46f, s * 0.05f, kWhite);
    p.circle(s * 0.62f, s * 0.46f, s * 0.05f, kWhite);
  } else if (shape == "tree") {
    p.roundedRect(s * 0.42f, s * 0.55f, s * 0.16f, s * 0.38f, s * 0.04f, Color{120, 80, 50, 255});
    // The crown covers the top of the trunk, which begins at 0.55 s; the smaller, brighter
    // triangle leaves a dark edge.
    p.polygon({m, s * 0.04f, s * 0.88f, s * 0.62f, s * 0.12f, s * 0.62f}, shade(c, 0.7f));
    p.polygon({m, s * 0.12f, s * 0.8f, s * 0.56f, s * 0.2f, s * 0.56f}, c);
  } else if (shape == "iceBlock") {
    p.roundedRect(s * 0.02f, s * 0.02f, s * 0.96f, s * 0.96f, s * 0.12f, withAlpha(c, 120));
    p.ring(m, m, s * 0.5f, s * 0.05f, withAlpha(shade(c, 0.8f), 220));
    p.line(s * 0.16f, s * 0.36f, s * 0.36f, s * 0.16f, s * 0.05f, Color{255, 255, 255, 200});
    p.line(s * 0.64f, s * 0.84f, s * 0.84f, s * 0.64f, s * 0.04f, Color{255, 255, 255, 160});
  } else if (shape == "rock") {
    solid(p,
          {s * 0.2f, s * 0.12f, s * 0.7f, s * 0.06f, s * 0.94f, s * 0.4f, s * 0.86f, s * 0.86f, s * 0.4f, s * 0.94f,
           s * 0.08f, s * 0.7f, s * 0.06f, s * 0.34f},
          m, m, c);
    // Both strokes share the point (0.5 s, 0.55 s), which makes them one bent crack.
    p.line(s * 0.3f, s * 0.3f, s * 0.5f, s * 0.55f, s * 0.04f, shade(c, 0.5f));
    p.line(s * 0.5f, s * 0.55f, s * 0.72f, s * 0.48f, s * 0.04f, shade(c, 0.5f));
  } else if (shape == "chain") {
    // Two crossing chains of links, open between the links so the piece shows through.
    for (int i = 0; i < 5; ++i) {
      // Links sit at 0.14, 0.32, 0.5, 0.68 and 0.86 of the tile; the second chain mirrors x. Both
      // have a link at the centre, where the darker one lies on top.
      const float f = 0.14f + 0.18f * static_cast<float>(i);
      p.ring(s * f, s * f, s * 0.1f, s * 0.06f, shade(c, 0.7f));
      p.ring(s * (1 - f), s * f, s * 0.1f, s * 0.06f, shade(c, 0.55f));
    }
  } else if (shape == "ring") {
    p.ring(m, m, s * 0.46f, s * 0.12f, c);
    p.ring(m, m, s * 0.3f, s * 0.05f, shade(c, 0.7f));
  } else if (shape == "window") {
    p.roundedRect(s * 0.08f, s * 0.08f, s * 0.84f, s * 0.84f, s * 0.06f, c);
    p.roundedRect(s * 0.16f, s * 0.16f, s * 0.68f, s * 0.68f, s * 0.03f, Color{180, 220, 250, 255});
    // The bars go on after the pane, or the glass would cover them.
    p.line(m, s * 0.16f, m, s * 0.84f, s * 0.06f, c);
    p.line(s * 0.16f, m, s * 0.84f, m, s * 0.06f, c);
  } else if (shape == "slope") {
    p.polygon({s * 0.06f, s * 0.94f, s * 0.94f, s * 0.94f, s * 0.94f, s * 0.06f}, c);
    // Runs parallel to the slanted edge, a little inside the filled half.
    p.line(s * 0.3f, s * 0.8f, s * 0.8f, s * 0.3f, s * 0.05f, shade(c, 0.6f));
  } else if (shape == "dome") {
    std::vector<float> xy{s * 0.06f, s * 0.9f};
    for (int i = 0; i <= 20; ++i) {
      // From 180 to 360 degrees the sine is negative, so the curve rises from the base at 0.9 s to
      // 0.9 s - 0.8 s = 0.1 s at the top and comes down on the right.
      const float a = kPi + kPi * static_cast<float>(i) / 20;
      xy.push_back(m + s * 0.44f * std::cos(a));
      xy.push_back(s * 0.9f + s * 0.8f * std::sin(a));
    }
    p.polygon(xy, withAlpha(c, 150));
    p.line(s * 0.3f, s * 0.3f, s * 0.24f, s * 0.6f, s * 0.05f, Color{255, 255, 255, 200});
  } else if (shape == "box") {
    p.roundedRect(s * 0.06f, s * 0.06f, s * 0.88f, s * 0.88f, s * 0.05f, shade(c, 0.7f));
    p.roundedRect(s * 0.12f, s * 0.12f, s * 0.76f, s * 0.76f, s * 0.03f, c);
    p.line(s * 0.12f, s * 0.12f, s * 0.88f, s * 0.88f, s * 0.07f, shade(c, 0.7f));
    p.line(s * 0.88f, s * 0.12f, s * 0.12f, s * 0.88f, s * 0.07f, shade(c, 0.7f));
  } else if (shape == "water") {
    p.roundedRect(0, 0, s, s, s * 0.05f, withAlpha(c, 210));
    for (float y : {0.3f, 0.55f, 0.8f})
      for (int i = 0; i < 3; ++i)
        p.ring(s * (0.2f + 0.3f * static_cast<float>(i)), s * y, s * 0.1f, s * 0.03f, Color{255, 255, 255, 150});
  } else if (shape == "boat") {
    p.polygon({s * 0.08f, s * 0.62f, s * 0.92f, s * 0.62f, s * 0.74f, s * 0.86f, s * 0.26f, s * 0.86f}, c);
    p.line(m, s * 0.12f, m, s * 0.62f, s * 0.05f, shade(c, 0.6f));
    p.polygon({m + s * 0.04f, s * 0.14f, s * 0.82f, s * 0.54f, m + s * 0.04f, s * 0.54f}, kWhite);
  } else if (shape == "mouth") {
    p.circle(m, m, s * 0.44f, c);
    p.circle(m, m, s * 0.3f, kInk);
    for (int i = 0; i < 6; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / 6;
      const float x = m + s * 0.28f * std::cos(a), y = m + s * 0.28f * std::sin(a);
      // A tooth has two base corners 0.05 s to either side along the circle and its tip nearer the
      // middle. For i = 0 these are (0.78 s, 0.55 s), (0.78 s, 0.45 s) and (0.68 s, 0.5 s).
      p.polygon({x - s * 0.05f * std::sin(a), y + s * 0.05f * std::cos(a), x + s * 0.05f * std::sin(a),
                 y - s * 0.05f * std::cos(a), m + s * 0.18f * std::cos(a), m + s * 0.18f * std::sin(a)},
                kWhite);
    }
  } else if (shape == "grass") {
    p.roundedRect(0, s * 0.55f, s, s * 0.45f, s * 0.05f, shade(c, 0.8f));
    for (int i = 0; i < 7; ++i) {
      const float x = s * (0.08f + 0.14f * static_cast<float>(i));
      // The blades' feet at 0.7 s lie on the darker ground, which starts at 0.55 s, so no gap
      // shows beneath them.
      p.polygon({x - s * 0.05f, s * 0.7f, x + s * 0.05f, s * 0.7f, x + s * 0.02f, s * 0.2f}, c);
    }
  } else if (shape == "chick" || shape == "duck") {
    const bool duck = shape == "duck";
    p.circle(m, s * 0.6f, s * (duck ? 0.34f : 0.3f), shade(c, 0.9f));
    // The duck is seen from the side, with head, single eye and beak shifted left; the chick faces
    // forward with two eyes and a beak pointing down.
    p.circle(duck ? s * 0.4f : m, s * 0.3f, s * 0.2f, c);
    p.circle(duck ? s * 0.34f : s * 0.43f, s * 0.26f, s * 0.04f, kInk);
    if (!duck) p.circle(s * 0.57f, s * 0.26f, s * 0.04f, kInk);
    if (duck)
      p.polygon({s * 0.16f, s * 0.3f, s * 0.3f, s * 0.26f, s * 0.3f, s * 0.38f}, Color{250, 140, 30, 255});
    else
      p.polygon({s * 0.45f, s * 0.34f, s * 0.55f, s * 0.34f, m, s * 0.42f}, Color{250, 140, 30, 255});
  } else if (shape == "arrowDown") {
    p.roundedRect(s * 0.38f, s * 0.06f, s * 0.24f, s * 0.5f, s * 0.05f, c);
    p.polygon({s * 0.14f, s * 0.5f, s * 0.86f, s * 0.5f, m, s * 0.94f}, c);
  } else if (shape == "cup") {
    p.roundedRect(s * 0.24f, s * 0.1f, s * 0.52f, s * 0.44f, s * 0.2f, c);
    p.ring(s * 0.22f, s * 0.28f, s * 0.12f, s * 0.05f, c);
    p.ring(s * 0.78f, s * 0.28f, s * 0.12f, s * 0.05f, c);
    p.roundedRect(s * 0.44f, s * 0.5f, s * 0.12f, s * 0.26f, 0, shade(c, 0.8f));
    p.roundedRect(s * 0.28f, s * 0.76f, s * 0.44f, s * 0.14f, s * 0.04f, shade(c, 0.7f));
  } else if (shape == "bubble") {
    p.circle(m, m, s * 0.47f, withAlpha(c, 90));
    p.ring(m, m, s * 0.47f, s * 0.04f, Color{255, 255, 255, 200});
    p.circle(s * 0.32f, s * 0.3f, s * 0.08f, Color{255, 255, 255, 200});
  } else if (shape == "hole") {
    // The lighter, larger disc is drawn first and sits a little higher, so its rim is widest at
    // the top.
    p.circle(m, s * 0.58f, s * 0.4f, shade(c, 1.4f));
    p.circle(m, s * 0.6f, s * 0.32f, c);
    p.polygon(regular(m, s * 0.6f, s * 0.32f, 24, 0), withAlpha(kInk, 120));
  } else if (shape == "frame") {
    // atoi() gives 0 for text that is not a number, which draws piece 0.
    framePiece(p, s, std::atoi(sprite.label.c_str()), c);
    return;  // the label is the piece's index, not a mark
  } else {   // "roundRect" and anything new
    p.roundedRect(s * 0.06f, s * 0.06f, s * 0.88f, s * 0.88f, s * 0.2f, shade(c, 0.7f));
    // The inner face is set higher than the outer one, so the dark rim is 0.03 s at the top and
    // 0.07 s at the bottom.
    p.roundedRect(s * 0.11f, s * 0.09f, s * 0.78f, s * 0.78f, s * 0.17f, c);
    highlight(p, s);
  }

  if (sprite.label.empty()) return;
  if (isMark) {
    specialMark(p, s, sprite.label);
    return;
  }
  // Text marks: a badge in the corner keeps the middle clear.
  const float r = s * 0.2f;
  // The badge stops one pixel short of the right and bottom edges: for s = 100, r is 20 and the
  // centre 79, so it reaches 99.
  p.circle(s - r - 1, s - r - 1, r, Color{30, 30, 50, 200});
  label(p, image, sprite.label, static_cast<int>(r * 1.3f), kWhite, s - r - 1, s - r - 1);
}
