#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace ui {
class Text;
}

// The floating score of a cleared piece, on the pooled effect "ItemScore": the number fades in and grows to
// 0.55 in 0.3 s, and fades out in 0.3 s from 0.8 s on. The effect pool takes the object back after its play
// time.
class ItemScore : public engine::Component {
 public:
  engine::Handle<ui::Text> scoreText;

  void init(int score);

 private:
  void fadeOut();
};
