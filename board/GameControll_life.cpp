// GameControll: engine hooks and the board's template types.
#include <nlohmann/json.hpp>

#include "board/BoardLog.h"
#include "board/GameControll.h"
#include "board/cells/GridImage_Di.h"
#include "board/cells/gridControll.h"
#include "board/data/BoardAssets.h"
#include "board/data/BoardLevelList.h"
#include "board/ports/GameScreens.h"
#include "platform/engine/Templates.h"
#include "platform/motion/MotionAssets.h"
#include "platform/ui/Screen.h"

namespace {

// The durations of the board's skeletal animations and clips, which the busy counters wait for.
void registerBoardAnimations() {
  std::optional<std::string> text = board::loadBoardText("BoardAnimations");
  if (!text) {
    board::logError("the board's animation timings are missing");
    return;
  }
  nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
  if (table.is_discarded()) {
    board::logError("the board's animation timings are not JSON");
    return;
  }
  motion::registerMotionTable(table);
}

}  // namespace

void GameControll::awake() {
  m_instance = this;
  registerBoardComponentTypes();
  installBoardLevelList();
  registerBoardAnimations();
  ui::ScreenSize screen = ui::screenSize();
  if (screen.width > 0 && static_cast<float>(screen.height) / static_cast<float>(screen.width) >= 2.0f)
    gridBgScale = 1.6f;
}

void GameControll::start() {
  // A level started before the first frame (a scripted or headless start) keeps its state.
  if (m_state == STATE_LVL) {
    GameScreens::instance().showMainPanel(false);
    GameScreens::instance().showGamePanel(false);
    ChangeGameState(STATE_ONMAIN);
  }
  InitComboName();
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
