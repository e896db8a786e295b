#pragma once

#include <string>
#include <string_view>
#include <vector>

// Number reading for board data texts: a bad number is 0 and never stops the game.
namespace board {

// Decimal integer with optional sign and surrounding blanks. The empty text gives 0 silently;
// any other text that is no 32-bit decimal integer gives 0 and a debug log line.
int toInt(std::string_view text);

// "1" and any case of "true" are true; everything else is false.
bool toBool(std::string_view text);

// Cuts the text at every separator; empty pieces are kept.
std::vector<std::string> splitText(std::string_view text, char separator);

}  // namespace board
