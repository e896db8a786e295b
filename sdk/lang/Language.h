#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The text table: 295 keys (91 game keys, empty at start; 204 SDK keys, none at start, four of them lists of
// texts), each value held scrambled with the text codec (the settings' "codec.langKey"). Every getter
// unscrambles on each call; nothing is kept in plain form. Main thread only.
//
// Sources, later ones replacing the keys they name: the packed asset "Quorbis/Config/Language<CN|EN>/
// LanguageConfig", the per-app "…/GameLangConfig/<AppId>", in score mode "…/ScoreLangConfig" (Init), then the
// configuration's "Language" text (FillRemoteLanguage). A missing or broken asset leaves the earlier values.
class Language {
 public:
  Language() = delete;

  // A key's value: none, one scrambled text, or a list of scrambled texts.
  using Value = std::variant<std::monostate, std::string, std::vector<std::string>>;

  // Reads the language assets of the app configuration's language (see UiSeams: language, appId,
  // isScoreModel once a configuration exists).
  static void Init();
  // Applies one asset's decoded "data" text: a JSON object whose text values set text keys and whose arrays
  // of texts set list keys; other names and mismatched kinds are skipped. False when it is not a JSON object.
  static bool ApplyAssetText(std::string_view json);
  // "KEY:value|KEY:[a,b]": plain values, scrambled on arrival. Empty entries, entries without ":", list
  // values shorter than two characters, a list for a text key or a text for a list key, and unknown keys
  // are skipped with a log line; anything after a second ":" is dropped.
  static void FillRemoteLanguage(std::string_view text);

  // The raw (scrambled) text of a text key; none for a list key, an unknown key or a key holding none.
  static std::optional<std::string> GetStrByKey(std::string_view key);
  static bool HasKey(std::string_view key);
  static bool IsListKey(std::string_view key);
  // Unscrambled: the key's text, "" when it holds none or is unknown; the list element at index, "" when
  // out of range.
  static std::string Text(std::string_view key);
  static std::string TextAt(std::string_view key, int index);
  // Sets a key's scrambled value (the asset and remote fillers use it); false for an unknown key or a
  // value of the other kind.
  static bool SetRaw(std::string_view key, Value value);

  // The codec's key for these texts.
  static int CodecKey();
  static std::string Encode(std::string_view plain);
  static std::string Decode(std::string_view scrambled);

  // One getter per key, named G_ + key; the four list keys take an index.
#define GAME_KEY(k)            \
  static std::string G_##k() { \
    return Text(#k);           \
  }
#define SDK_KEY(k)             \
  static std::string G_##k() { \
    return Text(#k);           \
  }
#define SDK_LIST(k)                     \
  static std::string G_##k(int index) { \
    return TextAt(#k, index);           \
  }
#include "sdk/lang/LanguageKeys.def"
};
