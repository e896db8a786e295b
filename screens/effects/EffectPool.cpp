/*
 * Runs one timed play: the effect is placed, shown and scheduled to return, and backToPool then
 * lists it as idle and hides it.
 */
#include "screens/effects/EffectPool.h"

#include <algorithm>

#include "board/data/gameConstData.h"
#include "core/schedule/DelayFunction.h"
#include "platform/engine/SceneObject.h"

void EffectPool::Play(const std::shared_ptr<screens::EffectList>& list, const engine::Transform& at) {
  const engine::Vec3 p = at.position();
  PlayByPosition(list, p.x, p.y, p.z);
}

void EffectPool::PlayByPosition(const std::shared_ptr<screens::EffectList>& list, float x, float y, float /*z*/) {
  // Held weakly, so a playing effect does not keep its list alive; if the manager has dropped the
  // list by the end, the effect is just deactivated.
  list_ = list;
  transform().setPosition({x, y, 0});
  // The board's current scale goes to the first child, leaving the scale of the effect's own
  // object as it was made; without gameConstData it is 1.
  if (engine::Transform* first = transform().child(0)) {
    const float scale = gameConstData::i ? gameConstData::i->currentScale : 1.0f;
    first->setLocalScale({scale, scale, scale});
  }
  object().setActive(true);
  DelayFunction::Static_RunFunctionForSeconds(DelayFunction::VoidDelegate::bind(*this, &EffectPool::backToPool),
                                              &object(), DefTime);
}

void EffectPool::backToPool() {
  // Handed back early (addParticlDefault) it is there already: an effect is in its list once.
  if (std::shared_ptr<screens::EffectList> list = list_.lock()) {
    const engine::Handle<EffectPool> self = this;
    if (std::find(list->begin(), list->end(), self) == list->end()) list->push_back(self);
  }
  object().setActive(false);
}
