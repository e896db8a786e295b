/*
 * Writes a one-sheet element table as text, in the form that ScopedAssets can serve as
 * "elimateGrid". Each row names only the fields its element needs, so a field left out is absent
 * from the text and not written as 0. Tests depend on these differences between rows, so a flag
 * added to one can change what they check.
 */
#include "tests/board/support/BoardTestCatalogue.h"

#include "tests/board/support/BoardTestSupport.h"

namespace boardtest {

std::string smallCatalogue() {
  // The six colours differ only in id and object name: piece(3) gives m_Id 3 and FruitItem03.
  auto piece = [](int id) {
    return Row{{"m_Id", std::to_string(id)}, {"layerIndex", "3"}, {"objName", "FruitItem0" + std::to_string(id)},
               {"middleDrop", "1"},          {"isCanDrop", "1"},  {"beEliminated", "1"},
               {"isCanElimate", "1"},        {"CanClick", "1"},   {"isCanUse", "1"},
               {"skillElimate", "1"}};
  };
  std::vector<Row> rows = {
      {{"m_Id", "-2"}, {"layerIndex", "3"}},
      {{"m_Id", "-3"}, {"layerIndex", "3"}, {"isCanPass", "1"}},
  };
  for (int id = 1; id <= 6; ++id) rows.push_back(piece(id));
  rows.push_back({{"m_Id", "13"},
                  {"layerIndex", "3"},
                  {"objName", "haixing"},
                  {"typeExt", "1"},
                  {"isCanUse", "1"},
                  {"strMore", "1,h1;2,h2;3,h3"}});
  // Unlike a colour, it has no CanClick, isCanDrop or isCanElimate, though it shares layer 3 with
  // the colours.
  rows.push_back({{"m_Id", "14"}, {"layerIndex", "3"}, {"objName", "frost"}, {"typeExt", "1"}, {"isCanUse", "1"}});
  rows.push_back({{"m_Id", "17"}, {"layerIndex", "3"}, {"objName", "rainbow"}, {"isCanUse", "1"}, {"CanClick", "1"}});
  // The cover sits on layer 4, above the pieces on 3, and has no CanClick.
  rows.push_back({{"m_Id", "18"}, {"layerIndex", "4"}, {"objName", "chain"}, {"isCanUse", "1"}, {"beEliminated", "1"}});
  rows.push_back({{"m_Id", "20"}, {"layerIndex", "2"}, {"objName", "ice"}, {"typeExt", "1"}, {"isCanUse", "1"}});
  rows.push_back({{"m_Id", "27"}, {"layerIndex", "1"}, {"objName", "river"}});
  rows.push_back({{"m_Id", "42"}, {"layerIndex", "1"}, {"objName", "mouth"}});
  // Has CanClick and middleDrop but no isCanUse, as does 73 on the same layer.
  rows.push_back({{"m_Id", "43"}, {"layerIndex", "5"}, {"objName", "gate"}, {"CanClick", "1"}, {"middleDrop", "1"}});
  rows.push_back({{"m_Id", "60"},
                  {"layerIndex", "1"},
                  {"objName", "pop"},
                  {"gridSize", "1,1"},
                  {"typeExt", "1"},
                  {"strMore", "1,pop1;2,pop2;3,pop3"}});
  rows.push_back({{"m_Id", "68"}, {"layerIndex", "3"}, {"objName", "cat"}, {"typeExt", "1"}, {"isCanUse", "1"}});
  rows.push_back({{"m_Id", "73"}, {"layerIndex", "5"}, {"objName", "terrain"}, {"CanClick", "1"}, {"middleDrop", "1"}});
  return tableText({rows});
}

}  // namespace boardtest
