// GameControll: engine hooks and the board's template types.
#include "board/GameControll.h"
#include "board/cells/GridImage_Di.h"
#include "board/cells/gridControll.h"
#include "board/data/BoardLevelList.h"
#include "platform/engine/Templates.h"

void GameControll::awake() {
  m_instance = this;
  registerBoardComponentTypes();
  installBoardLevelList();
}

void GameControll::onDestroy() {
  if (m_instance.get() == this) m_instance.reset();
}

void registerBoardComponentTypes() {
  if (engine::isComponentTypeRegistered("GameControll")) return;
  engine::registerComponentType<GameControll>("GameControll", [](GameControll& g, const engine::TemplateFields& f) {
    g.parentTran = f.object("parentTran");
    g.bgParentTran = f.object("bgParentTran");
    if (f.has("gridLayerControl")) g.gridLayerControl = f.objects("gridLayerControl");
  });
  engine::registerComponentType<gridControll>("gridControll");
  engine::registerComponentType<GridImage_Di>("GridImage_Di");
}
