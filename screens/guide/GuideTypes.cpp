/*
 * Binds template type names to small readers that copy template fields into the tutorial and
 * spotlight components. Plain values carry a default, and some references are read only when the
 * template has them.
 */
#include "screens/guide/GuideTypes.h"

#include "platform/engine/Templates.h"
#include "platform/motion/MotionComponents.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "screens/guide/CanvasGuide.h"
#include "screens/guide/GuidanceEventPenetrate.h"
#include "screens/guide/Spotlights.h"

namespace screens {

void registerGuideComponentTypes() {
  engine::registerComponentType<CanvasGuide>("CanvasGuide", [](CanvasGuide& g, const engine::TemplateFields& f) {
    g.Tips = f.object("Tips");
    // A template without this field leaves the handle as it was, whereas the two object fields
    // around it are looked up unconditionally.
    if (f.has("SpineCat")) g.SpineCat = f.component<motion::SkeletonComponent>("SpineCat");
    g.ImageTips = f.object("ImageTips");
  });
  engine::registerComponentType<GuidanceEventPenetrate>(
      "GuidanceEventPenetrate",
      [](GuidanceEventPenetrate& p, const engine::TemplateFields& f) { p.isInner = f.get<bool>("isInner", false); });
  engine::registerComponentType<RectGuidance>("RectGuidance", [](RectGuidance& r, const engine::TemplateFields& f) {
    r.shrinkTime = f.get<float>("shrinkTime", 0.5f);
    // When the field is absent the handle stays empty here, and awake then takes the Material on
    // the mask's own object.
    if (f.has("material")) r.material = f.component<ui::Material>("material");
  });
  engine::registerComponentType<CircleGuidance>("CircleGuidance",
                                                [](CircleGuidance& c, const engine::TemplateFields& f) {
                                                  c.shrinkTime = f.get<float>("shrinkTime", 0.5f);
                                                  if (f.has("material"))
                                                    c.material = f.component<ui::Material>("material");
                                                });
  engine::registerComponentType<GuideManagers>("GuideManagers", [](GuideManagers& m, const engine::TemplateFields& f) {
    // Steps are appended in template order, which is the order in which GuideManagers::Next walks
    // them.
    for (const auto& step : f.objects("guideList")) m.guideList.push_back({step});
  });
}

}  // namespace screens
