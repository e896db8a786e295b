#pragma once

#include <string_view>

namespace sdk {

// The culture-aware order of texts (the root collation: case and accents weigh less than letters, so
// "a" < "B" < "b"); equal collation falls back to the bytes, so distinct texts never compare equal.
// True when a sorts before b.
bool cultureLess(std::string_view a, std::string_view b);

}  // namespace sdk
