#pragma once

#include <string>
#include <string_view>

namespace sdk {

// The first count characters (code points) of a UTF-8 text; the whole text when it is shorter. A cut never
// falls inside a sequence; bytes that are not UTF-8 count one character each.
std::string utf8Prefix(std::string_view text, std::size_t count);

}  // namespace sdk
