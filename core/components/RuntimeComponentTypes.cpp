/*
 * Registers component types by name with the engine's templates, giving those with settings a
 * function that fills a component from the template's fields. Where f.get is used, the member's
 * present value is passed as the fallback, so an absent field keeps what the component was built
 * with. m_Event goes through a helper instead, because it may be a name or a number and an unknown
 * value must be refused.
 */
#include "core/components/RuntimeComponentTypes.h"

#include <stdexcept>
#include <string>

#include "core/components/ButtonExtension.h"
#include "core/components/DelayDestory.h"
#include "core/components/KeepSameActive.h"
#include "core/events/DestoryManager.h"
#include "core/schedule/CountDown.h"
#include "core/schedule/DelayFunction.h"
#include "core/schedule/NetworkTime.h"
#include "core/schedule/SystemTime.h"
#include "platform/engine/Templates.h"

namespace {

// Compares the field with the listed events, by name for a string and by value for an integer, so
// an event missing from the list is refused even if the enum has it. An absent field means none,
// but a present one that matches nothing, such as the fraction 1.5, ends in the throw.
DestoryEvent destoryEventFrom(const engine::TemplateFields& f) {
  if (!f.has("m_Event")) return DestoryEvent::none;
  const auto& value = f.json().at("m_Event");
  for (DestoryEvent e : {DestoryEvent::none, DestoryEvent::重启销毁, DestoryEvent::EntryGame, DestoryEvent::EntryMain,
                         DestoryEvent::GuideFinger}) {
    if (value.is_string() && value.get<std::string>() == DestoryEventName(e)) return e;
    if (value.is_number_integer() && value.get<int>() == static_cast<int>(e)) return e;
  }
  // The template is bad: the engine reports it and builds nothing.
  throw std::invalid_argument("m_Event names no DestoryEvent");
}

}  // namespace

void registerRuntimeComponentTypes() {
  engine::registerComponentType<DelayFunction>("DelayFunction");
  engine::registerComponentType<SystemTime>("SystemTime");
  engine::registerComponentType<DestoryManager>(
      "DestoryManager", [](DestoryManager& c, const engine::TemplateFields& f) { c.m_Event = destoryEventFrom(f); });
  engine::registerComponentType<ButtonExtension>(
      "ButtonExtension", [](ButtonExtension& c, const engine::TemplateFields& f) {
        c.pressDurationTime = f.get("pressDurationTime", c.pressDurationTime);
        c.responseOnceByPress = f.get("responseOnceByPress", c.responseOnceByPress);
        c.doubleClickIntervalTime = f.get("doubleClickIntervalTime", c.doubleClickIntervalTime);
        // No fallback is passed here, so the list is replaced by whatever the template yields.
        c.btnList = f.objects("btnList");
      });
  engine::registerComponentType<DelayDestory>(
      "DelayDestory", [](DelayDestory& c, const engine::TemplateFields& f) { c.delay = f.get("delay", c.delay); });
  engine::registerComponentType<KeepSameActive>("KeepSameActive",
                                                [](KeepSameActive& c, const engine::TemplateFields& f) {
                                                  c.target = f.object("target");
                                                  c.origin = f.object("origin");
                                                  c.isHierarchy = f.get("isHierarchy", c.isHierarchy);
                                                });
  engine::registerComponentType<CountDown>(
      "CountDown", [](CountDown& c, const engine::TemplateFields& f) { c.m_time = f.component<ui::Text>("m_time"); });
  engine::registerComponentType<NetworkTime>(
      "NetworkTime", [](NetworkTime& c, const engine::TemplateFields& f) { c.URL = f.get("URL", c.URL); });
}
