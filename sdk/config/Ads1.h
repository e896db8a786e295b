#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/media/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

// A graphic of templates whose shape follows six transforms: a fan of five triangles around r0 through the
// anchored positions of r0 to r5, in faint colours (alpha 1/255). It rebuilds its mesh every frame; without
// r1 the mesh stays as it was. The renderer draws no free triangles, so the mesh is kept but not drawn.
class Ads1 : public ui::Graphic {
 public:
  struct Vertex {
    engine::Vec3 position;
    media::Color color;
  };
  struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;
  };

  std::array<engine::Handle<ui::RectTransform>, 6> r;  // r0 to r5

  const Mesh& mesh() const { return mesh_; }
  // Rebuilds the mesh from the six transforms (nothing when r1 is missing).
  void OnPopulateMesh();

  void lateUpdate() override { OnPopulateMesh(); }
  void draw(ui::DrawContext&, float) const override {}

 private:
  Mesh mesh_;
};
