#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/data/TextSplit.h"

namespace {

// The in-place reading gives the pieces the split gives: their number, each piece, and nothing past the last.
TEST(TextSplit, PiecesReadInPlaceAreTheSplitsPieces) {
  for (const char* text : {"", ";", ";;", "a", "a;", ";a", "a;b", "remove_1;;remove_3", "a;bc;;d;"}) {
    SCOPED_TRACE(text);
    const std::vector<std::string> pieces = board::splitText(text, ';');
    ASSERT_EQ(board::pieceCount(text, ';'), pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(board::pieceAt(text, ';', i), pieces[i]) << i;
    EXPECT_EQ(board::pieceAt(text, ';', pieces.size()), "");
    EXPECT_EQ(board::pieceAt(text, ';', pieces.size() + 5), "");
  }
}

}  // namespace
