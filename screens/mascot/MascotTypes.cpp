/*
 * Links template names to the mascot and background components: the setup functions copy object
 * references out of the template fields, and the tap becomes a named operation.
 */
#include "screens/mascot/MascotTypes.h"

#include "platform/engine/Templates.h"
#include "platform/motion/MotionComponents.h"
#include "platform/ui/TemplateActions.h"
#include "screens/mascot/CatSpine.h"

namespace screens {

void registerMascotComponentTypes() {
  engine::registerComponentType<CatSpine>("CatSpine", [](CatSpine& c, const engine::TemplateFields& f) {
    // An absent field leaves the handle untouched; CatSpine checks it before use.
    if (f.has("m_DogSpine")) c.m_DogSpine = f.component<motion::SkeletonComponent>("m_DogSpine");
  });
  ui::registerOperation<CatSpine>("CatSpine.OnBtnDogSpine", &CatSpine::OnBtnDogSpine);
  engine::registerComponentType<BackGroundUI>("BackGroundUI", [](BackGroundUI& b, const engine::TemplateFields& f) {
    b.m_backGroundList = f.objects("m_backGroundList");
  });
}

}  // namespace screens
