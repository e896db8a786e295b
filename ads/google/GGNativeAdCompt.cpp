/*
 * Runs the hidden native card of a panel, from its registration as a template type to its pop-up
 * animation. Waking hides the card and makes it the shared last card, which Ins() hands out until
 * that card is destroyed or the Sdk layer is reset. Show() places it first and animates it from a
 * timer, so the card may be gone by the time the timer fires.
 */
#include "ads/google/GGNativeAdCompt.h"

#include "platform/engine/Reset.h"
#include "platform/engine/Templates.h"
#include "platform/motion/EngineTweens.h"
#include "platform/ui/RectTransform.h"
#include "sdk/CommFun.h"
#include "sdk/Sound.h"
#include "sdk/bridge/IOSBridge.h"
#include "sdk/config/RuntimeData.h"
#include "sdk/time/vp_Timer.h"

namespace ads {
namespace {

engine::Handle<GGNativeAdCompt>& lastCard() {
  static engine::Handle<GGNativeAdCompt> card;
  return card;
}

const engine::ResetHook resetCard{"ads.GGNativeAdCompt", engine::ResetLayer::Sdk, [] { lastCard() = {}; }};

}  // namespace

GGNativeAdCompt* GGNativeAdCompt::Ins() {
  return lastCard().get();
}

void GGNativeAdCompt::awake() {
  object().setActive(false);
  lastCard() = this;
}

void GGNativeAdCompt::onDestroy() {
  // A newer card may have taken the place since, and destroying an older one must not clear it.
  if (lastCard().get() == this) lastCard() = {};
}

void GGNativeAdCompt::reposition() {
  auto* box = getComponentInParent<ui::RectTransform>(true);
  auto* own = object().getComponent<ui::RectTransform>();
  if (!box || !own) return;
  // A box 200 high at root scale 1.5 gives 200 x 0.5 x 0.5 = 50, or 70 with the notch; a scale
  // below 1 gives a negative offset.
  float h = box->rect().height * 0.5f * (RuntimeData::CurrentRootScale - 1.0f);
  if (IOSBridge::Ins().IsIpx()) h += 20;
  own->setAnchoredPosition({own->anchoredPosition().x, h});
}

void GGNativeAdCompt::Show() {
  reposition();
  engine::Handle<GGNativeAdCompt> self = this;
  vp_Timer::In(0.1f, [self] {
    GGNativeAdCompt* card = self.get();
    if (!card) return;
    engine::SceneObject& o = card->object();
    o.setActive(true);
    const engine::Vec3 s = o.transform().localScale();
    // Flattened only in x and y before the tween starts, so the card does not flash at full size;
    // z keeps its value.
    o.transform().setLocalScale({0, 0, s.z});
    auto grow = motion::scale(o, 1.0f, 0.2);
    grow->setEase(motion::Ease::OutBack);
    motion::bindTo(*grow, o);
    motion::play(std::move(grow));
  });
}

void GGNativeAdCompt::Hide() {
  object().setActive(false);
}

void GGNativeAdCompt::OnClick() {
  CommFun::Log("GGNativeAdCompt,OnClick");
  CommFun::PlaySound(Sound::BUTTON_CLICK);
}

void registerNativeCardType() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::registerComponentType<GGNativeAdCompt>("GGNativeAdCompt",
                                                 [](GGNativeAdCompt& card, const engine::TemplateFields& f) {
                                                   card.Icon = f.object("Icon");
                                                   card.Title = f.object("Title");
                                                 });
}

}  // namespace ads
