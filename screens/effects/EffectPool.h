#pragma once

#include <deque>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

class EffectPool;

namespace screens {
// The idle effects of one particle name, first out first.
using EffectList = std::deque<engine::Handle<EffectPool>>;
}  // namespace screens

// A particle effect of a pool: one play shows it at a place for DefTime seconds of scaled time, then it goes
// back to the list it was played from, inactive. It is in its list only while idle.
class EffectPool : public engine::Component {
 public:
  float DefTime = 4;
  void SetDefTime(float seconds) { DefTime = seconds; }

  // Plays at the transform's world position with z = 0.
  void Play(const std::shared_ptr<screens::EffectList>& list, const engine::Transform& at);
  // Plays at (x, y) with z = 0; z is not used.
  void PlayByPosition(const std::shared_ptr<screens::EffectList>& list, float x, float y, float z);

 private:
  void backToPool();
  std::weak_ptr<screens::EffectList> list_;
};
