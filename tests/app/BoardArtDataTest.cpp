// Every picture the board can ask for by name is drawn by the art generator, and every template its
// flights instantiate by name is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board/data/TextSplit.h"
#include "board/data/elimateGridInfo.h"
#include "board/model/BoardEnums.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"
#include "platform/media/Image.h"
#include "platform/media/Sdl.h"
#include "platform/media/SpriteLibrary.h"

namespace {

// The catalogue's visual names: each row's own, the stage names of its strMore ("stage,name;..."), the
// special suffixes of the six colours, the floor tiles and the 16 frame pieces.
std::set<std::string> boardVisualNames() {
  std::set<std::string> names = {"ligthButtomGrid", "darkButtomGrid"};
  for (const elimateGridInfo& row : elimateGridInfo::GetAllInfo()) {
    if (!row.objName.empty()) names.insert(row.objName);
    for (const std::string& stage : board::splitText(row.strMore, ';')) {
      const std::vector<std::string> parts = board::splitText(stage, ',');
      if (parts.size() == 2 && !parts[1].empty()) names.insert(parts[1]);
    }
    if (row.m_Id >= ID1 && row.m_Id <= ID6)
      for (const char* suffix : {"_H", "_S", "_T", "_F"}) names.insert(row.objName + suffix);
  }
  for (int piece = 0; piece < 16; ++piece) names.insert("gridFrame" + std::to_string(piece));
  return names;
}

class BoardArtData : public ::testing::Test {
 protected:
  void SetUp() override { engine::reset(); }
  void TearDown() override { engine::reset(); }
  media::SdlVideo video{true};  // SDL_image reads the pictures back
};

TEST_F(BoardArtData, EveryVisualNameHasADrawnPicture) {
  const std::set<std::string> names = boardVisualNames();
  ASSERT_GT(names.size(), 16u + 2u) << "the element catalogue did not load";
  const std::filesystem::path art = std::filesystem::path(media::generatedAssetsDir()) / "art";
  for (const std::string& name : names) {
    const media::Image picture = media::loadPng((art / (name + ".png")).string());
    EXPECT_FALSE(picture.empty()) << name << " has no picture";
  }
}

TEST_F(BoardArtData, SettlementFlightTemplatesShowTheirPicture) {
  // A converted move flies the moves token and the colour's special picture (line or bomb).
  std::vector<std::string> flights = {"BuShu"};
  for (int colour = ID1; colour <= ID6; ++colour)
    if (const elimateGridInfo* row = elimateGridInfo::findById(colour))
      for (const char* suffix : {"_H", "_S", "_T"}) flights.push_back(row->objName + suffix);
  ASSERT_EQ(flights.size(), 1u + 6u * 3u);
  const std::filesystem::path art = std::filesystem::path(media::generatedAssetsDir()) / "art";
  for (const std::string& name : flights) {
    EXPECT_TRUE(std::filesystem::exists(engine::templateRoot() / (name + ".json"))) << name;
    EXPECT_TRUE(std::filesystem::exists(art / (name + ".png"))) << name;
  }
}

}  // namespace
