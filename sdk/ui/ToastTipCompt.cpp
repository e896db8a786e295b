/*
 * Shows a short message that pops in, waits and floats away, all as one tween sequence on unscaled
 * time; a repeated init restarts it on the same object.
 */
#include "sdk/ui/ToastTipCompt.h"

#include "platform/engine/SceneObject.h"
#include "platform/motion/EngineTweens.h"
#include "sdk/CommFun.h"

void ToastTipCompt::init(const std::string& text, const std::optional<std::string>& value1, float duration) {
  CommFun::SetLabel(Lb_Tips.get(), text, value1);
  engine::SceneObject& self = object();
  self.setActive(true);
  self.transform().setAsLastSibling();
  // Stops the earlier sequence before the state is reset; otherwise its last callback could
  // deactivate the object in the middle of the new message.
  motion::killTweens(kSeqId);
  if (!alphaGroup) alphaGroup = self.getComponent<ui::CanvasGroup>();
  if (!alphaGroup) alphaGroup = &self.addComponent<ui::CanvasGroup>();
  ui::CanvasGroup& group = *alphaGroup;
  group.alpha = 0;
  self.transform().setLocalScale({0.7f, 0.7f, 0.7f});
  self.transform().setLocalPosition({0, 0, 0});

  auto relative = [](auto tween) {
    tween->setRelative();
    return tween;
  };
  // With duration 1 the toast lasts 1.75 s: 0.25 s to rise by 100, 1 s of rest, then 0.5 s to rise
  // to y = 150 while fading out.
  auto seq = std::make_unique<motion::Sequence>();
  seq->append(motion::scaleVector(self, {1, 1, 1}, 0.25));
  seq->join(relative(motion::moveLocal(self, {0, 100, 0}, 0.25)));
  seq->join(motion::tweenField(group, &ui::CanvasGroup::alpha, 1.0f, 0.25));
  seq->appendInterval(duration);
  seq->append(relative(motion::moveLocal(self, {0, 50, 0}, 0.5)));
  seq->join(motion::tweenField(group, &ui::CanvasGroup::alpha, 0.0f, 0.5));
  engine::Handle<engine::SceneObject> h = &self;
  seq->appendCallback([h] {
    if (engine::SceneObject* o = h.get()) o->setActive(false);
  });
  seq->setId(kSeqId);
  motion::bindTo(*seq, self);
  seq->setTimeSource(motion::TimeSource::Unscaled);
  motion::play(std::move(seq));
}
