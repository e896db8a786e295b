/*
 * Switches the video marks of buttons and panels on or off from the ad configuration, and makes
 * the components that do so known to the template system. Registration fills the object lists from
 * template fields. After that the lifecycle calls drive everything: awake and start set the marks,
 * and onDestroy takes back the listener that awake added.
 */
#include "ads/buttons/AdButtons.h"

#include "ads/AdConfig.h"
#include "ads/google/GGNativeAdCompt.h"
#include "ads/rules/AdValues.h"
#include "platform/engine/Templates.h"
#include "platform/ui/TemplateTypes.h"
#include "sdk/config/ConfigData.h"
#include "sdk/events/EventMgr.h"

namespace ads {
namespace {

constexpr const char* kUpdateEvent = "UpdateADIconView";

void setAll(const std::vector<engine::Handle<engine::SceneObject>>& objects, bool active) {
  for (const auto& handle : objects) {
    if (engine::SceneObject* o = handle.get()) o->setActive(active);
  }
}

EventHandler updateHandler(AdButtonStatus& button) {
  return EventHandler::bind(button, &AdButtonStatus::UpdateADIcon);
}

}  // namespace

void AdButtonStatus::awake() {
  EventMgr::ins().register_(kUpdateEvent, updateHandler(*this), this);
}

void AdButtonStatus::start() {
  UpdateADIcon(nullptr);
}

// The handler is built afresh here, so removal relies on the same event name, object and method as
// in awake.
void AdButtonStatus::onDestroy() {
  EventMgr::ins().unRegister(kUpdateEvent, updateHandler(*this), this);
}

void AdButtonStatus::UpdateADIcon(const EventParam*) {
  const ConfigData& config = adConfig();
  const bool show = showVideoMarks(config.IsSkipVideoAds(), config.IsHideVideoIcon());
  setAll(adIcons, show);
  // One flag drives both lists in opposite directions, so the two sets are never switched on
  // together.
  setAll(noAdIcons, !show);
}

void VideoIconMgr::awake() {
  initView(nullptr);
}

// Unlike the button marks, this ignores the skip setting.
void VideoIconMgr::initView(const EventParam*) {
  setAll(AdIcons, !adConfig().IsHideVideoIcon());
}

void registerAdTemplateTypes() {
  static bool done = false;
  ::ui::registerTemplateTypes();
  registerNativeCardType();
  // The guard covers only the two registrations below; the two calls above run every time.
  if (done) return;
  done = true;
  engine::registerComponentType<AdButtonStatus>("AdButtonStatus",
                                                [](AdButtonStatus& b, const engine::TemplateFields& f) {
                                                  b.adIcons = f.objects("adIcons");
                                                  b.noAdIcons = f.objects("noAdIcons");
                                                });
  engine::registerComponentType<VideoIconMgr>(
      "VideoIconMgr", [](VideoIconMgr& m, const engine::TemplateFields& f) { m.AdIcons = f.objects("AdIcons"); });
}

}  // namespace ads
