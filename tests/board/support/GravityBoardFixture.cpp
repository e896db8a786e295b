/*
 * Runs a board on a small catalogue of its own and lets a test draw it, step it and read it back.
 * The constructor sets up the engine, the scene and the level; draw then turns rows of characters
 * into the cell list the board is built from. frame and settle drive the board's passes and the
 * engine by hand. The reading methods look at the model's centre layer, while centreObjects and
 * expectViewsOnTheirCells compare it with the scene objects.
 */
#include "tests/board/support/GravityBoardFixture.h"
#include "tests/board/support/BoardDrawing.h"
#include "tests/board/support/GameScene.h"

#include "board/data/DropConfig.h"
#include "core/events/DispathMethod.h"

namespace boardtest {
namespace {

std::string gravityCatalogue() {
  // Crates and barrels share all the flags of the six colours except isCanElimate, which is left
  // out of their rows.
  auto faller = [](int id, bool matches) {
    Row row{{"m_Id", std::to_string(id)},
            {"layerIndex", "3"},
            {"objName", "piece" + std::to_string(id)},
            {"middleDrop", "1"},
            {"isCanDrop", "1"},
            {"beEliminated", "1"},
            {"CanClick", "1"},
            {"isCanUse", "1"},
            {"skillElimate", "1"}};
    if (matches) row.push_back({"isCanElimate", "1"});
    return row;
  };
  std::vector<Row> rows = {
      {{"m_Id", "-2"}, {"layerIndex", "3"}},
      {{"m_Id", "-3"}, {"layerIndex", "3"}, {"isCanPass", "1"}},
  };
  for (int id = 1; id <= 6; ++id) rows.push_back(faller(id, true));
  rows.push_back(faller(kCrate, false));
  rows.push_back(faller(kBarrel, false));
  rows.push_back({{"m_Id", "14"}, {"layerIndex", "3"}, {"objName", "frost"}, {"typeExt", "1"}, {"isCanUse", "1"}});
  rows.push_back({{"m_Id", std::to_string(kNet)},
                  {"layerIndex", "4"},
                  {"objName", "net"},
                  {"middleDrop", "1"},
                  {"isFollow", "1"},
                  {"isCanUse", "1"},
                  {"CanClick", "1"}});
  rows.push_back({{"m_Id", "20"}, {"layerIndex", "2"}, {"objName", "ice"}, {"typeExt", "1"}, {"isCanUse", "1"}});
  rows.push_back({{"m_Id", "27"}, {"layerIndex", "1"}, {"objName", "river"}, {"typeExt", "0"}});
  rows.push_back({{"m_Id", "42"}, {"layerIndex", "1"}, {"objName", "mouth"}});
  rows.push_back({{"m_Id", "43"}, {"layerIndex", "5"}, {"objName", "gate"}, {"CanClick", "1"}, {"middleDrop", "1"}});
  return tableText({rows});
}

}  // namespace

GravityBoard::GravityBoard()
    : assets({{"elimateGrid", gravityCatalogue()}, {"ConfigSpeed", R"({"dropOneGridTime": 0.05})"}}) {
  // The reset comes before the scene is created, and the fixed seed makes the random draws repeat
  // from test to test.
  engine::reset();
  engine::random::seed(11);
  GameScene scene = createGameScene();
  board = scene.board;
  layers = scene.layers;
  board->_levelBean = &level;
}

GravityBoard::~GravityBoard() {
  // A destructor's body runs before the members go, so the engine is reset while the level, which
  // the board points to, and the assets still exist.
  engine::reset();
}

void GravityBoard::draw(const std::vector<std::string>& rows, const std::map<std::pair<int, int>, std::string>& extra,
                        const std::string& topDrops) {
  height = static_cast<int>(rows.size());
  width = 0;
  std::string map;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      // Later sources win: "-2" for cells outside the drawing, then the drawn character, then the
      // extra text.
      std::string text = "-2";
      if (y < height && x < static_cast<int>(rows[y].size())) text = keyOf(rows[y][x]);
      if (auto it = extra.find({x, y}); it != extra.end()) text = it->second;
      // Width reaches to the rightmost cell that is not "-2", extras included: rows of three
      // characters with an extra piece at x = 4 give 5. Height comes from the drawn rows alone, so
      // centres() does not show extras below them.
      if (text != "-2") width = std::max(width, x + 1);
      if (!map.empty()) map += ',';
      map += text;
    }
  level.LevelDB.dropconfig1 = topDrops;
  board->dropList = board::parseDropConfig(topDrops);
  board->initBylevelId(map);
}

void GravityBoard::frame() {
  if (GameControll::isBoom()) board->fillDown();
  // The counters are read again after the gravity pass, so pieces it has just set moving hold back
  // the match check in this same frame.
  if (GameControll::isDrop() && GameControll::isBoom()) board->autoCheckelimate();
  board->autoCheckeAlbuttomElimate();
  engine::stepFrame(1.0f / 60);
}

int GravityBoard::settle(int limit) {
  for (int frames = 0; frames < limit; ++frames) {
    if (GameControll::isBoom()) board->fillDown();
    if (GameControll::isDrop() && GameControll::isBoom()) board->autoCheckelimate();
    board->autoCheckeAlbuttomElimate();
    // The quiet test sits between the board's passes and the engine's step, so gravity can start a
    // fall before the counters are read. A board at rest therefore returns 0 without an engine
    // step.
    if (BusyCounters::isQuiet()) return frames;
    engine::stepFrame(1.0f / 60);
  }
  return limit;
}

int GravityBoard::idAt(board::Cell cell) const {
  const OccupantState* centre = board->model().getMapGridData(cell, GRID_CENTER);
  return centre ? centre->m_Id : 0;
}

std::vector<std::string> GravityBoard::centres() const {
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      const int id = idAt({x, y});
      // The tile decides the default character; a centre id not listed below keeps it.
      char ch = board->model().hasTile({x, y}) ? '.' : ' ';
      if (id >= 1 && id <= 6) ch = static_cast<char>('0' + id);
      if (id == kCrate) ch = 'c';
      if (id == kBarrel) ch = 'b';
      if (id == 14) ch = '#';
      if (id == -3) ch = 'p';
      row += ch;
    }
    rows.push_back(row);
  }
  return rows;
}

void GravityBoard::removePiece(board::Cell cell) {
  // The piece is fetched by its cell before the entry is emptied; an empty cell is left as it is.
  gridControll* piece = pieceAt(cell);
  if (!piece) return;
  board->model().setMapGridData(nullptr, cell, GRID_CENTER);
  engine::destroy(piece->object());
}

int GravityBoard::centreEntries() const {
  int entries = 0;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) entries += board->model().getMapGridData({x, y}, GRID_CENTER) ? 1 : 0;
  return entries;
}

int GravityBoard::centreObjects() const {
  // Counts the children of the scene's container, independently of the model's entries.
  return static_cast<int>(layers[GRID_CENTER]->transform().childCount());
}

void GravityBoard::expectViewsOnTheirCells() const {
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      if (!board->model().getMapGridData({x, y}, GRID_CENTER)) continue;
      gridControll* view = pieceAt({x, y});
      // A failed ASSERT leaves only this helper; the calling test goes on.
      ASSERT_NE(view, nullptr) << x << "," << y;
      EXPECT_EQ(view->transform().localPosition(), GameControll::getPositionByPoint(x, y, 0)) << x << "," << y;
      const std::string& name = view->object().name();
      // The coordinates have one digit each, so the ending is seven characters long, as in "-(4,
      // 7)".
      EXPECT_EQ(name.substr(name.size() - 7), "-(" + std::to_string(x) + ", " + std::to_string(y) + ")");
    }
}

}  // namespace boardtest
