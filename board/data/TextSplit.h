#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace board {

// Cuts the text at every separator; empty pieces are kept and the empty text is one empty piece
// (map cells and drop items count that way).
std::vector<std::string> splitText(std::string_view text, char separator);
// The number of pieces splitText gives, and the index-th of them read in place (empty past the last one).
std::size_t pieceCount(std::string_view text, char separator);
std::string_view pieceAt(std::string_view text, char separator, std::size_t index);

}  // namespace board
