#include "sdk/lang/SiblingKeySets.h"

#include <vector>

namespace {

#define KEYSET_MEMBER(k) #k,
const std::vector<std::string_view> kPombra2{
#include "sdk/lang/KeySetPombra2.def"
};
const std::vector<std::string_view> kPombra4{
#include "sdk/lang/KeySetPombra2.def"
    "GAME_DRESS_SHOP"};
const std::vector<std::string_view> kTelvik1{
#include "sdk/lang/KeySetTelvik1.def"
};
#undef KEYSET_MEMBER

template <class E>
std::optional<std::string_view> nameIn(const std::vector<std::string_view>& names, E member) {
  const int index = static_cast<int>(member) - 1;
  if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return std::nullopt;
  return names[static_cast<std::size_t>(index)];
}

template <class E>
std::optional<E> memberIn(const std::vector<std::string_view>& names, std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<E>(1 + static_cast<int>(i));
  return std::nullopt;
}

}  // namespace

#define KEYSET_LOOKUPS(E, names)                       \
  std::optional<std::string_view> enumName(E member) { \
    return nameIn(names, member);                      \
  }                                                    \
  std::optional<E> E##ByName(std::string_view name) {  \
    return memberIn<E>(names, name);                   \
  }
KEYSET_LOOKUPS(ELang_Pombra2, kPombra2)
KEYSET_LOOKUPS(ELang_Pombra3, kPombra2)
KEYSET_LOOKUPS(ELang_Pombra4, kPombra4)
KEYSET_LOOKUPS(ELang_Telvik1, kTelvik1)
KEYSET_LOOKUPS(ELang_Telvik2, kTelvik1)
#undef KEYSET_LOOKUPS
