/*
 * Ties component class names to readers that fill a component's fields from a template, so that
 * element templates can name their parts as data. Each reader copies what it finds into public
 * fields and does no board work; the components use the values later, as conjoinedBody does when
 * it picks pieces from listObj. All types are registered in one call, and plain values carry a
 * default for a field the template leaves out.
 */
#include "board/cells/components/ElementComponentTypes.h"

#include "board/cells/components/GridPrefabAniControll.h"
#include "board/cells/components/catWindow.h"
#include "board/cells/components/colorJuiceBox.h"
#include "board/cells/components/conjoinedBody.h"
#include "board/cells/components/createMouth.h"
#include "board/cells/components/createMouthControll.h"
#include "board/cells/components/feedingbottle.h"
#include "board/cells/components/fllowIce.h"
#include "board/cells/components/jellyControll.h"
#include "board/cells/components/shadow.h"
#include "board/cells/components/ufo.h"
#include "board/cells/components/useItemSpine.h"
#include "platform/engine/Templates.h"

void registerElementComponentTypes() {
  using engine::TemplateFields;
  // The first name registered below stands for the whole set: once it is known, a repeated call
  // registers nothing.
  if (engine::isComponentTypeRegistered("useItemSpine")) return;
  engine::registerComponentType<useItemSpine>("useItemSpine", [](useItemSpine& c, const TemplateFields& f) {
    c.controlAni = f.component<motion::SkeletonComponent>("controlAni");
    c._eventName = f.get<std::string>("eventName", "");
  });
  engine::registerComponentType<catWindow>(
      "catWindow", [](catWindow& c, const TemplateFields& f) { c.showImg = f.object("showImg"); });
  engine::registerComponentType<ufo>("ufo", [](ufo& c, const TemplateFields& f) { c.lightImg = f.object("lightImg"); });
  engine::registerComponentType<jellyControll>(
      "jellyControll", [](jellyControll& c, const TemplateFields& f) { c.imageObj = f.object("imageObj"); });
  engine::registerComponentType<colorJuiceBox>("colorJuiceBox", [](colorJuiceBox& c, const TemplateFields& f) {
    // Without the field the list keeps its initial empty state, and showGridList then has no slot
    // to fill.
    if (f.has("parentTran")) c.parentTran = f.objects("parentTran");
  });
  engine::registerComponentType<feedingbottle>("feedingbottle", [](feedingbottle& c, const TemplateFields& f) {
    if (f.has("objList")) c.objList = f.objects("objList");
  });
  // The connector pieces as three lists of one length: object paths, directions and kinds.
  engine::registerComponentType<conjoinedBody>("conjoinedBody", [](conjoinedBody& c, const TemplateFields& f) {
    if (!f.has("showObj")) return;
    std::vector<engine::Handle<engine::SceneObject>> pieces = f.objects("showObj");
    std::vector<int> directions = f.get<std::vector<int>>("dection", {});
    std::vector<int> kinds = f.get<std::vector<int>>("objtype", {});
    // The shortest list sets the end: 4 pieces with 3 directions and 4 kinds give at most 3
    // entries.
    for (std::size_t i = 0; i < pieces.size() && i < directions.size() && i < kinds.size(); ++i) {
      // The template holds plain integers, so both are checked against their enum ranges before
      // the casts. A kind of 3 lies past INNER (2) and drops that piece only; the later entries
      // keep their own direction and kind, because all three lists share the index.
      if (kinds[i] < LINE || kinds[i] > INNER || directions[i] < GRID_DEFAULE || directions[i] > GRID_LEFT_UP) continue;
      c.listObj.push_back({static_cast<GRIDDIRECTION>(directions[i]), pieces[i], static_cast<objType>(kinds[i])});
    }
  });
  engine::registerComponentType<createMouth>("createMouth", [](createMouth& c, const TemplateFields& f) {
    // When this handle yields nothing, createNewObjeact looks for a particle component among the
    // children instead.
    c.particle = f.component<motion::ParticleComponent>("particle");
    c.keyValue = f.get<std::string>("keyValue", "");
    c.followKey = f.get<std::string>("followKey", "0");
  });
  engine::registerComponentType<createMouthControll>("createMouthControll",
                                                     [](createMouthControll& c, const TemplateFields& f) {
                                                       c.parnetTran = f.object("parnetTran");
                                                       if (f.has("tempGoList")) c.tempGoList = f.objects("tempGoList");
                                                     });
  engine::registerComponentType<fllowIce>("fllowIce", [](fllowIce& c, const TemplateFields& f) {
    c.fllowTranm = f.object("fllowTranm");
    c.childTran = f.object("childTran");
  });
  // No reader is passed, so no template field is copied into this type here.
  engine::registerComponentType<shadow>("shadow");
  engine::registerComponentType<GridPrefabAniControll>(
      "GridPrefabAniControll", [](GridPrefabAniControll& c, const TemplateFields& f) {
        // May stay unset: animator() then falls back to the component on the same object.
        c.m_animator = f.component<motion::AnimatorComponent>("m_animator");
      });
}
