/*
 * Builds the list of pictures shown around the board, each as a name, a size and a function that
 * paints it. Small helpers draw the shared motifs by layering Painter shapes from back to front,
 * so the order of their calls decides what covers what. Most helpers place their shapes as
 * fractions of the picture's size, which lets one motif serve several sizes. Nothing is painted
 * while the list is built: the caller makes an image of the stated size and then runs the function
 * on it.
 */
#include "tools/artgen/ScreenArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using media::Color;
using media::Image;

namespace {

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kInk{60, 35, 20, 255};
constexpr Color kShadow{0, 0, 0, 70};

// Scales brightness and keeps alpha. The clamp matters for factors above 1: 250 * 1.2 is 300,
// which would not fit a byte, and becomes 255.
Color shade(Color c, float f) {
  auto s = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
  return {s(c.r), s(c.g), s(c.b), c.a};
}

// A rounded plate with a darker rim and a light band on top; the base of most HUD pieces.
void plate(Painter& p, float w, float h, float radius, Color base) {
  // The shadow starts 4 pixels down and the plate stops 4 pixels short of the bottom, so the
  // shadow shows as a strip below. At 130 by 130 the rim ends at y 126, the face spans 4 to 122
  // and the light band 7 to about 54.
  p.roundedRect(0, 4, w, h - 4, radius, kShadow);
  p.roundedRect(0, 0, w, h - 4, radius, shade(base, 0.7f));
  p.roundedRect(4, 4, w - 8, h - 12, radius - 3, base);
  p.roundedRect(8, 7, w - 16, (h - 12) * 0.4f, radius - 6, shade(base, 1.2f));
}

void roundBadge(Painter& p, float s, Color base) {
  // The picture is taken as a square of side s. The insets of 2, 3 and 8 pixels are fixed while
  // the highlight scales, so the rim looks thicker on a small badge: the face radius is 47 of 55
  // at s 110, but 28 of 36 at s 72.
  const float m = s / 2;
  p.circle(m, m + 3, m - 2, kShadow);
  p.circle(m, m, m - 3, shade(base, 0.7f));
  p.circle(m, m - 1, m - 8, base);
  p.circle(m - s * 0.14f, m - s * 0.18f, s * 0.1f, Color{255, 255, 255, 90});
}

void giftBox(Painter& p, float x, float y, float s) {
  // Takes the top left corner of a square of side s, not its centre. The ribbon goes on after the
  // box and the lid so that it crosses both, and the two rings form the bow above the lid. With x
  // 22 and s 66 the box spans x 28.6 to 81.4.
  const Color box{230, 60, 80, 255}, ribbon{255, 215, 60, 255};
  p.roundedRect(x + s * 0.1f, y + s * 0.38f, s * 0.8f, s * 0.56f, s * 0.06f, box);
  p.roundedRect(x + s * 0.04f, y + s * 0.26f, s * 0.92f, s * 0.18f, s * 0.05f, shade(box, 1.15f));
  p.roundedRect(x + s * 0.43f, y + s * 0.26f, s * 0.14f, s * 0.68f, 0, ribbon);
  p.ring(x + s * 0.36f, y + s * 0.18f, s * 0.1f, s * 0.05f, ribbon);
  p.ring(x + s * 0.64f, y + s * 0.18f, s * 0.1f, s * 0.05f, ribbon);
}

void wheel(Painter& p, float m, float r) {
  // Four colours over eight slices, so opposite slices match and neighbours differ.
  const Color slices[] = {{250, 90, 90, 255}, {255, 210, 70, 255}, {90, 170, 250, 255}, {120, 210, 110, 255}};
  for (int i = 0; i < 8; ++i) {
    const float a0 = static_cast<float>(i * std::numbers::pi / 4), a1 = static_cast<float>((i + 1) * std::numbers::pi / 4);
    // Each slice is the centre plus three points on the rim. The middle point keeps the straight
    // edges close to the circle: at radius 32 they fall short by about 0.6 pixels, which the 4
    // pixel ring drawn next hides.
    p.polygon({m, m, m + r * std::cos(a0), m + r * std::sin(a0), m + r * std::cos((a0 + a1) / 2),
               m + r * std::sin((a0 + a1) / 2), m + r * std::cos(a1), m + r * std::sin(a1)},
              slices[i % 4]);
  }
  p.ring(m, m, r, 4, kWhite);
  p.circle(m, m, r * 0.18f, kWhite);
  // The pointer starts 6 pixels above the rim and its tip reaches 10 pixels into the wheel. With m
  // 55 and r 32 that is y 17 to 33; m - r below 6 would cut its top off.
  p.polygon({m - 7, m - r - 6, m + 7, m - r - 6, m, m - r + 10}, kInk);
}

void lightning(Painter& p, float s) {
  // The outline is concave and its points must stay in this order, since polygon joins them one
  // after another and closes the last to the first.
  p.polygon({s * 0.58f, s * 0.14f, s * 0.28f, s * 0.56f, s * 0.48f, s * 0.56f, s * 0.40f, s * 0.86f, s * 0.72f,
             s * 0.42f, s * 0.52f, s * 0.42f},
            Color{255, 225, 60, 255});
}

void people(Painter& p, float s) {
  // Two heads over pill-shaped bodies. The second figure is smaller and darker and is drawn last,
  // so it overlaps the first one where their bodies meet, between 0.5 and 0.56 of the width.
  const Color a{255, 240, 220, 255};
  p.circle(s * 0.38f, s * 0.36f, s * 0.12f, a);
  p.roundedRect(s * 0.2f, s * 0.5f, s * 0.36f, s * 0.26f, s * 0.12f, a);
  p.circle(s * 0.64f, s * 0.42f, s * 0.1f, shade(a, 0.9f));
  p.roundedRect(s * 0.5f, s * 0.54f, s * 0.3f, s * 0.22f, s * 0.1f, shade(a, 0.9f));
}

void envelope(Painter& p, float s) {
  p.roundedRect(s * 0.27f, s * 0.2f, s * 0.46f, s * 0.62f, s * 0.06f, Color{220, 40, 40, 255});
  // The flap's tip and the seal share the point (0.5, 0.44), so the seal covers the tip.
  p.polygon({s * 0.27f, s * 0.24f, s * 0.73f, s * 0.24f, s * 0.5f, s * 0.44f}, Color{190, 30, 30, 255});
  p.circle(s * 0.5f, s * 0.44f, s * 0.08f, Color{255, 210, 60, 255});
}

void headset(Painter& p, float s) {
  const float m = s / 2;
  // The band is a whole ring; the cups cover its sides, but its lower arc stays visible between
  // them. The microphone arm starts at the middle of the right cup's lower edge, 0.26 of the size
  // right of the centre.
  p.ring(m, m + 2, s * 0.26f, s * 0.07f, kWhite);
  p.roundedRect(m - s * 0.34f, m, s * 0.16f, s * 0.22f, s * 0.06f, kWhite);
  p.roundedRect(m + s * 0.18f, m, s * 0.16f, s * 0.22f, s * 0.06f, kWhite);
  p.line(m + s * 0.26f, m + s * 0.22f, m + s * 0.06f, m + s * 0.32f, s * 0.05f, kWhite);
}

void hammer(Painter& p, float s) {
  // The handle comes first, because its upper end must vanish under the head.
  p.line(s * 0.3f, s * 0.78f, s * 0.62f, s * 0.42f, s * 0.1f, Color{160, 100, 50, 255});
  std::vector<float> head;
  const float cx = s * 0.62f, cy = s * 0.36f, hw = s * 0.26f, hh = s * 0.12f, a = static_cast<float>(std::numbers::pi / 4);
  // Corners relative to the head's centre, in order around it, so that the turned points still
  // form a simple outline.
  const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  for (const auto& c : corners) {
    // Turns the corner by 45 degrees, clockwise on screen as y points down. At s 110 the corner
    // (hw, -hh) lands about 29.6 right of and 10.9 below the centre.
    head.push_back(cx + c[0] * std::cos(a) - c[1] * std::sin(a));
    head.push_back(cy + c[0] * std::sin(a) + c[1] * std::cos(a));
  }
  p.polygon(head, Color{120, 130, 150, 255});
  // Pulls the same points towards the centre to make the lighter face. This overwrites head, so
  // the dark outline has to be painted before. The factors apply to the picture's axes, not the
  // turned head's, which makes the rim uneven.
  for (std::size_t i = 0; i < head.size(); i += 2) {
    head[i] = cx + (head[i] - cx) * 0.8f;
    head[i + 1] = cy + (head[i + 1] - cy) * 0.7f;
  }
  p.polygon(head, Color{180, 190, 210, 255});
}

// A double arrow across the picture, horizontal or vertical.
void doubleArrow(Painter& p, float s, bool horizontal, Color c) {
  // Lets one layout serve both directions by swapping the coordinates. It works because the
  // picture is square and both axes are centred on m.
  auto pt = [horizontal](float along, float across) {
    return horizontal ? std::pair{along, across} : std::pair{across, along};
  };
  const float m = s / 2, len = s * 0.38f, head = s * 0.16f;
  // The shaft stops short of the tips so that its square ends stay hidden inside the heads. At s
  // 110 the tip is at 96.8 and the shaft ends at 86.2, where the head is still about 21 pixels
  // wide against the shaft's 13.
  auto [x1, y1] = pt(m - len + head * 0.6f, m);
  auto [x2, y2] = pt(m + len - head * 0.6f, m);
  p.line(x1, y1, x2, y2, s * 0.12f, c);
  for (float dir : {-1.0f, 1.0f}) {
    auto [tx, ty] = pt(m + dir * len, m);
    auto [ax, ay] = pt(m + dir * (len - head), m - head);
    auto [bx, by] = pt(m + dir * (len - head), m + head);
    p.polygon({tx, ty, ax, ay, bx, by}, c);
  }
}

void bomb(Painter& p, float s) {
  // Body, highlight, neck, fuse and spark, each over the one before. The spark's top point is at
  // 0.02 of the height, so moving it up would cut it off.
  p.circle(s * 0.46f, s * 0.58f, s * 0.28f, Color{50, 50, 70, 255});
  p.circle(s * 0.38f, s * 0.5f, s * 0.07f, Color{140, 140, 170, 255});
  p.roundedRect(s * 0.56f, s * 0.24f, s * 0.14f, s * 0.12f, 2, Color{90, 90, 110, 255});
  p.line(s * 0.64f, s * 0.26f, s * 0.74f, s * 0.14f, s * 0.04f, Color{160, 110, 60, 255});
  p.star(s * 0.78f, s * 0.12f, s * 0.1f, s * 0.04f, Color{255, 180, 40, 255});
}

void boosterPicture(Painter& p, float s, int type) {
  // Types 1 to 3 have their own picture; 4 and every other number get the bomb.
  switch (type) {
    case 1: hammer(p, s); break;
    case 2: doubleArrow(p, s, true, Color{60, 130, 230, 255}); break;
    case 3: doubleArrow(p, s, false, Color{220, 70, 60, 255}); break;
    default: bomb(p, s);
  }
}

// The mascot: a sitting cat, drawn under the skeleton placeholders.
void cat(Painter& p, float w, float h) {
  // Positions follow w and h separately but radii follow w alone, so other proportions shift the
  // parts against each other while the circles stay round. The tail is drawn before the body and
  // the ears before the head, which hides where they join.
  const Color fur{250, 180, 90, 255}, dark{200, 120, 50, 255}, belly{255, 230, 190, 255};
  const float cx = w / 2;
  p.line(cx + w * 0.22f, h * 0.86f, cx + w * 0.42f, h * 0.5f, w * 0.08f, dark);
  p.circle(cx, h * 0.72f, w * 0.3f, fur);
  p.circle(cx, h * 0.76f, w * 0.18f, belly);
  p.polygon({cx - w * 0.34f, h * 0.3f, cx - w * 0.28f, h * 0.02f, cx - w * 0.06f, h * 0.18f}, fur);
  p.polygon({cx + w * 0.34f, h * 0.3f, cx + w * 0.28f, h * 0.02f, cx + w * 0.06f, h * 0.18f}, fur);
  p.polygon({cx - w * 0.28f, h * 0.24f, cx - w * 0.26f, h * 0.09f, cx - w * 0.14f, h * 0.18f}, Color{250, 150, 160, 255});
  p.polygon({cx + w * 0.28f, h * 0.24f, cx + w * 0.26f, h * 0.09f, cx + w * 0.14f, h * 0.18f}, Color{250, 150, 160, 255});
  p.circle(cx, h * 0.36f, w * 0.3f, fur);
  p.circle(cx - w * 0.11f, h * 0.34f, w * 0.045f, Color{40, 40, 60, 255});
  p.circle(cx + w * 0.11f, h * 0.34f, w * 0.045f, Color{40, 40, 60, 255});
  // Both glints sit 0.01 of the width right of their pupil rather than mirrored, so the light
  // seems to come from one side.
  p.circle(cx - w * 0.1f, h * 0.325f, w * 0.015f, kWhite);
  p.circle(cx + w * 0.12f, h * 0.325f, w * 0.015f, kWhite);
  p.polygon({cx - w * 0.03f, h * 0.42f, cx + w * 0.03f, h * 0.42f, cx, h * 0.45f}, Color{230, 90, 100, 255});
  // Mirrors the whiskers and paws about the centre line. At 220 by 240 a paw is centred at y 230
  // with radius about 20, so the picture's lower edge cuts it.
  for (float side : {-1.0f, 1.0f}) {
    p.line(cx + side * w * 0.1f, h * 0.45f, cx + side * w * 0.3f, h * 0.42f, 2, dark);
    p.line(cx + side * w * 0.1f, h * 0.47f, cx + side * w * 0.3f, h * 0.5f, 2, dark);
    p.circle(cx + side * w * 0.14f, h * 0.96f, w * 0.09f, belly);
  }
}

}  // namespace

// The draw functions run after this call has returned, so each must own what it uses: captures are
// by value, label included. The caller turns each name into a file name, so a repeated name would
// overwrite the earlier picture.
std::vector<ScreenSprite> screenSprites(const LabelPainter& label) {
  std::vector<ScreenSprite> list;
  // HUD plates: the top strip, the moves badge, the goal frame and the number pill.
  list.push_back({"hud_bar", 96, 96, [](Painter& p, const Image&) {
                    // Both layers are see-through and add up: alpha 200 over alpha 200 gives about
                    // 243, so the middle is denser than the 4 pixel rim.
                    p.roundedRect(0, 0, 96, 96, 32, Color{45, 30, 90, 200});
                    p.roundedRect(4, 4, 88, 88, 28, Color{80, 60, 150, 200});
                  }});
  list.push_back({"moves_bg", 150, 120, [](Painter& p, const Image&) {
                    plate(p, 150, 120, 30, Color{130, 80, 200, 255});
                    p.roundedRect(18, 34, 114, 66, 20, Color{70, 40, 120, 255});
                  }});
  list.push_back({"goal_bg", 110, 110, [](Painter& p, const Image&) {
                    // The frame stops at 106 of the 110 rows, leaving the rest for the shadow.
                    p.roundedRect(0, 3, 110, 107, 22, kShadow);
                    p.roundedRect(0, 0, 110, 106, 22, Color{255, 235, 200, 255});
                    p.roundedRect(6, 6, 98, 94, 17, Color{90, 70, 140, 255});
                  }});
  // The second HUD goal's wider frame, and the fail dialog's light one.
  list.push_back({"goal_bg_wide", 150, 110, [](Painter& p, const Image&) {
                    p.roundedRect(0, 3, 150, 107, 22, kShadow);
                    p.roundedRect(0, 0, 150, 106, 22, Color{255, 235, 200, 255});
                    p.roundedRect(6, 6, 138, 94, 17, Color{90, 70, 140, 255});
                  }});
  list.push_back({"goal_bg_dialog", 110, 110, [](Painter& p, const Image&) {
                    // No shadow here, so the frame can use the full height.
                    p.roundedRect(0, 0, 110, 110, 22, Color{230, 200, 160, 255});
                    p.roundedRect(5, 5, 100, 100, 18, Color{255, 248, 230, 255});
                  }});
  list.push_back({"goal_check", 48, 48, [](Painter& p, const Image&) {
                    p.circle(24, 24, 23, kWhite);
                    p.circle(24, 24, 20, Color{70, 190, 80, 255});
                    // The strokes share the point (21, 33), which closes the corner of the tick.
                    p.line(13, 25, 21, 33, 6, kWhite);
                    p.line(21, 33, 35, 16, 6, kWhite);
                  }});
  list.push_back({"goal_num_bg", 60, 36, [](Painter& p, const Image&) {
                    p.roundedRect(0, 0, 60, 36, 18, Color{255, 255, 255, 255});
                    p.roundedRect(3, 3, 54, 30, 15, Color{60, 40, 90, 255});
                  }});
  list.push_back({"red_point", 28, 28, [](Painter& p, const Image&) {
                    p.circle(14, 14, 13, kWhite);
                    p.circle(14, 14, 10, Color{230, 50, 50, 255});
                  }});
  list.push_back({"star_bar_frame", 120, 40, [](Painter& p, const Image&) {
                    p.roundedRect(0, 0, 120, 40, 20, Color{255, 240, 210, 255});
                    p.roundedRect(4, 4, 112, 32, 16, Color{50, 35, 80, 255});
                  }});
  // Booster buttons: the plate, the picture of each type, the armed frame and the split glow.
  for (int i = 1; i <= 4; ++i) {
    list.push_back({"skill_" + std::to_string(i), 130, 130,
                    [](Painter& p, const Image&) { plate(p, 130, 130, 30, Color{250, 200, 110, 255}); }});
    // i is copied into the function, as the loop variable is gone when the picture is painted.
    list.push_back({"skill_icon_" + std::to_string(i), 110, 110,
                    [i](Painter& p, const Image&) { boosterPicture(p, 110, i); }});
    list.push_back({"booster_" + std::to_string(i), 96, 96, [i](Painter& p, const Image&) {
                      p.circle(48, 50, 44, kShadow);
                      p.circle(48, 47, 43, Color{250, 170, 60, 255});
                      p.circle(48, 45, 38, Color{255, 230, 150, 255});
                      boosterPicture(p, 96, i);
                    }});
  }
  list.push_back({"skill_frame", 140, 140, [](Painter& p, const Image&) {
                    // Four separate bars that leave the corners open and the middle clear, so a
                    // button under the frame stays visible. Each is 8 thick and centred 5 from the
                    // edge, covering 1 to 9.
                    const Color glow{255, 230, 60, 255};
                    p.line(30, 5, 110, 5, 8, glow);
                    p.line(30, 135, 110, 135, 8, glow);
                    p.line(5, 30, 5, 110, 8, glow);
                    p.line(135, 30, 135, 110, 8, glow);
                  }});
  list.push_back({"skill_split", 150, 150, [](Painter& p, const Image&) {
                    p.ring(75, 75, 70, 6, Color{255, 255, 255, 200});
                  }});
  // The arch of reward buttons: a round badge with a picture, and a caption ribbon under it.
  const std::pair<const char*, const char*> side[] = {
      {"SignBtn", "签到"}, {"ZhuanPanBtn", "转盘"}, {"MiaoShaBtn", "秒杀"}, {"ShouTuBtn", "收徒"}, {"QiangTiBtn", "抢提"}};
  // Matched to side by index. Both arrays need an entry for each pass of the loop below, and the
  // switch on i follows the same order.
  const Color sideColours[] = {{250, 120, 150, 255}, {120, 90, 220, 255}, {250, 120, 50, 255},
                               {70, 170, 200, 255}, {240, 80, 70, 255}};
  for (int i = 0; i < 5; ++i) {
    list.push_back({std::string("side_") + side[i].first, 110, 110, [i, c = sideColours[i]](Painter& p, const Image&) {
                      roundBadge(p, 110, c);
                      switch (i) {
                        // The box wants a corner and a size and the wheel a centre and a radius;
                        // the other motifs take the size of the whole picture and place
                        // themselves.
                        case 0: giftBox(p, 22, 20, 66); break;
                        case 1: wheel(p, 55, 32); break;
                        case 2: lightning(p, 110); break;
                        case 3: people(p, 110); break;
                        default: envelope(p, 110);
                      }
                    }});
    list.push_back({std::string("side_font_") + side[i].first, 130, 40,
                    [label, text = std::string(side[i].second)](Painter& p, const Image& img) {
                      p.roundedRect(0, 2, 130, 38, 19, kShadow);
                      p.roundedRect(0, 0, 130, 36, 18, Color{255, 245, 225, 255});
                      p.roundedRect(3, 3, 124, 30, 15, Color{230, 80, 60, 255});
                      // 18 is the middle of the 36 pixel ribbon, not of the 40 pixel picture,
                      // which also holds the shadow.
                      label(p, img, text, 24, kWhite, 65, 18);
                    }});
  }
  list.push_back({"btn_surprise", 72, 72, [](Painter& p, const Image&) {
                    roundBadge(p, 72, Color{250, 200, 80, 255});
                    // 14 + 44 / 2 is 36, the middle of the badge.
                    giftBox(p, 14, 12, 44);
                  }});
  list.push_back({"btn_kefu", 72, 72, [](Painter& p, const Image&) {
                    roundBadge(p, 72, Color{40, 170, 150, 255});
                    headset(p, 72);
                  }});
  list.push_back({"btn_jump", 220, 80, [](Painter& p, const Image&) { plate(p, 220, 80, 26, Color{255, 120, 70, 255}); }});
  // The pause dialog: a slider knob, the music and sound switches and the mute slash over them.
  list.push_back({"slider_knob", 48, 48, [](Painter& p, const Image&) {
                    p.circle(24, 26, 22, kShadow);
                    p.circle(24, 24, 21, kWhite);
                    p.circle(24, 24, 15, Color{250, 170, 40, 255});
                  }});
  list.push_back({"icon_music", 72, 72, [](Painter& p, const Image&) {
                    roundBadge(p, 72, Color{60, 130, 230, 255});
                    p.line(30, 20, 30, 46, 5, kWhite);
                    p.line(30, 20, 48, 16, 5, kWhite);
                    p.line(48, 16, 48, 42, 5, kWhite);
                    // The note heads come after the stems and sit 5 pixels left of them, covering
                    // the stems' lower ends.
                    p.circle(25, 47, 7, kWhite);
                    p.circle(43, 43, 7, kWhite);
                  }});
  list.push_back({"icon_sound", 72, 72, [](Painter& p, const Image&) {
                    roundBadge(p, 72, Color{60, 130, 230, 255});
                    p.roundedRect(16, 28, 12, 16, 2, kWhite);
                    p.polygon({26, 28, 38, 18, 38, 54, 26, 44}, kWhite);
                    // Both sound waves are whole rings around (40, 36); where they cross the white
                    // speaker they merge with it.
                    p.ring(40, 36, 10, 3, kWhite);
                    p.ring(40, 36, 18, 3, kWhite);
                  }});
  list.push_back({"mute_mark", 72, 72, [](Painter& p, const Image&) {
                    // The white stroke is 3 pixels wider than the red one over it, leaving a light
                    // edge of 1.5 pixels along both sides.
                    p.line(14, 14, 58, 58, 8, Color{255, 255, 255, 255});
                    p.line(14, 14, 58, 58, 5, Color{220, 50, 50, 255});
                  }});
  list.push_back({"cat_picture", 220, 240, [](Painter& p, const Image&) { cat(p, 220, 240); }});
  return list;
}
