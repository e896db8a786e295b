#pragma once

#include <map>
#include <string>
#include <string_view>

// The key order of a signed query: ASCII letters compare without case, a key that is a prefix of a longer one
// comes first, and keys equal but for case fall back to byte order ("apag" < "KivuId", "ecpm" < "EcpmLevel").
// Other bytes compare as unsigned values.
struct QueryKeyLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// The parameter maps of the maker's requests: text keys to text values in the query's order. An absent value
// is the empty text.
using ParamMap = std::map<std::string, std::string, QueryKeyLess>;
