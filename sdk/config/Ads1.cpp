#include "sdk/config/Ads1.h"

void Ads1::OnPopulateMesh() {
  if (!r[1].get()) return;
  static const std::array<media::Color, 6> colours = {{
      {255, 255, 255, 1},  // white
      {255, 0, 255, 1},    // magenta
      {0, 255, 255, 1},    // cyan
      {255, 255, 255, 1},  // white
      {255, 255, 0, 1},    // yellow
      {0, 0, 255, 1},      // blue
  }};
  mesh_ = Mesh{};
  for (std::size_t i = 0; i < r.size(); ++i) {
    const ui::RectTransform* t = r[i].get();
    const engine::Vec2 at = t ? t->anchoredPosition() : engine::Vec2{};
    mesh_.vertices.push_back({{at.x, at.y, 0}, colours[i]});
  }
  mesh_.triangles = {{{0, 1, 2}}, {{0, 2, 3}}, {{0, 3, 4}}, {{0, 4, 5}}, {{0, 5, 1}}};
}
