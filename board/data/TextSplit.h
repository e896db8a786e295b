#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace board {

// Cuts the text at every separator; empty pieces are kept and the empty text is one empty piece
// (map cells and drop items count that way).
std::vector<std::string> splitText(std::string_view text, char separator);

}  // namespace board
