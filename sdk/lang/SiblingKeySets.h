#pragma once

#include <optional>
#include <string_view>

// The game-screen key sets of the sibling apps that share the SDK, values from 1 in the order listed.
// Pombra2 and Pombra3 are the same set, Pombra4 adds GAME_DRESS_SHOP; Telvik1 and Telvik2 are the same set.
#define KEYSET_MEMBER(k) k,
enum class ELang_Pombra2 : int {
  _none_ = 0,
#include "sdk/lang/KeySetPombra2.def"
};
enum class ELang_Pombra3 : int {
  _none_ = 0,
#include "sdk/lang/KeySetPombra2.def"
};
enum class ELang_Pombra4 : int {
  _none_ = 0,
#include "sdk/lang/KeySetPombra2.def"
  GAME_DRESS_SHOP,
};
enum class ELang_Telvik1 : int {
  _none_ = 0,
#include "sdk/lang/KeySetTelvik1.def"
};
enum class ELang_Telvik2 : int {
  _none_ = 0,
#include "sdk/lang/KeySetTelvik1.def"
};
#undef KEYSET_MEMBER

// The member's name (none for a value that is no member), and the member of a name.
#define KEYSET_LOOKUPS(E)                             \
  std::optional<std::string_view> enumName(E member); \
  std::optional<E> E##ByName(std::string_view name);
KEYSET_LOOKUPS(ELang_Pombra2)
KEYSET_LOOKUPS(ELang_Pombra3)
KEYSET_LOOKUPS(ELang_Pombra4)
KEYSET_LOOKUPS(ELang_Telvik1)
KEYSET_LOOKUPS(ELang_Telvik2)
#undef KEYSET_LOOKUPS
