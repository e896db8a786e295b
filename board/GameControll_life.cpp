// GameControll: engine hooks and the board's template types.
#include "board/GameControll.h"
#include "board/cells/GridImage_Di.h"
#include "board/cells/components/ElementComponentTypes.h"
#include "board/cells/gridControll.h"
#include "board/data/BoardLevelList.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/ui/Screen.h"

// Registers the board's types and the level list here, ahead of start, which may already change
// the game state.
void GameControll::awake() {
  m_instance = this;
  registerBoardComponentTypes();
  installBoardLevelList();
  ui::ScreenSize screen = ui::screenSize();
  // The width check prevents a division by zero. A 1080 x 2400 screen gives 2.22 and gets 1.6;
  // 1080 x 1920 gives 1.78 and keeps the default.
  if (screen.width > 0 && static_cast<float>(screen.height) / static_cast<float>(screen.width) >= 2.0f)
    gridBgScale = 1.6f;
}

void GameControll::start() {
  // A board set up before the first frame (a scripted or headless start) keeps its state and stays shown.
  bool boardSetUp = _levelBean != nullptr || m_state != STATE_LVL;
  // Walks the 9 x 9 cells by one index, so 14 becomes {1, 5}, and stops at the first frame found.
  // One frame is enough to keep the main screen from replacing the board.
  for (int cell = 0; cell < 81 && !boardSetUp; ++cell)
    boardSetUp = model_.getGridFrame({cell / 9, cell % 9}) != nullptr;
  if (!boardSetUp) {
    HideAllPanel();
    ChangeGameState(STATE_ONMAIN);
  }
  InitComboName();
}

void GameControll::onDestroy() {
  // The settlement's timers and flights live outside the board's own objects.
  if (engine::SceneObject* settlement = settlementObj.get()) engine::destroy(*settlement);
  for (const auto& flight : AllItem) engine::destroy(flight);
  // Cleared only while it still names this board; one that woke later has put itself there and
  // must stay.
  if (m_instance.get() == this) m_instance.reset();
}

void registerBoardComponentTypes() {
  // This one name stands for the whole group, so a repeated call, such as a second board's awake,
  // registers nothing twice.
  if (engine::isComponentTypeRegistered("GameControll")) return;
  engine::registerComponentType<GameControll>("GameControll", [](GameControll& g, const engine::TemplateFields& f) {
    g.parentTran = f.object("parentTran");
    g.bgParentTran = f.object("bgParentTran");
    // Optional fields are written only when the template has them; otherwise the member keeps its
    // value. The two parents above are read in any case.
    if (f.has("gridLayerControl")) g.gridLayerControl = f.objects("gridLayerControl");
    for (auto [field, name] : {std::pair{&g.scaleTran, "scaleTran"},
                               {&g.MapFrame, "MapFrame"},
                               {&g.MapFrameTop, "MapFrameTop"},
                               {&g.MapFrameBottom, "MapFrameBottom"},
                               {&g.LayerEffect, "LayerEffect"}})
      if (f.has(name)) *field = f.object(name);
  });
  engine::registerComponentType<gridControll>("gridControll");
  engine::registerComponentType<GridImage_Di>("GridImage_Di");
  registerElementComponentTypes();
}
