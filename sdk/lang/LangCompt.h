#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"
#include "sdk/lang/ELanguageSets.h"
#include "sdk/lang/SiblingKeySets.h"

struct EventParam;

// One label of a binder: the label, its key (a member of the key set) and a note the template keeps.
template <class TEnum>
struct LangItem {
  engine::Handle<ui::Text> text;
  TEnum elang{};
  std::string value;
};

// Binds labels to Language keys: at creation and at every "LANGUAGE_UPDATE" each label is renamed
// "text-" + a fresh run id and set to its key's template with the value filled in under its earlier name ("%s"
// stays until a value is filled in; a key that Language lacks, or that holds no text, empties the label). A "LANGUAGE_UPDATE" with a pair (p1 = a
// key-set member, its number or its name; p2 = the value's text) then fills "%s" of the labels bound to that
// key. Stops listening when destroyed.
class LangCompt : public engine::Component {
 public:
  struct Item {
    engine::Handle<ui::Text> text;
    std::string key;  // the member's name, which is the Language key
    std::string value;
  };
  std::vector<Item> m_TextList;

  void awake() override;
  void onDestroy() override;
  void InitLang();

 protected:
  // The member's name for a passed key (the subclass knows its key set).
  virtual std::optional<std::string> keyOf(const std::any& member) const = 0;

 private:
  void _onLanguageUpdate(const EventParam* param);
};

// The SDK's key set and this app's game key set.
class LangComptSDK final : public LangCompt {
 protected:
  std::optional<std::string> keyOf(const std::any& member) const override;
};
class LangCompt_Pombra1 final : public LangCompt {
 protected:
  std::optional<std::string> keyOf(const std::any& member) const override;
};

// The sibling apps' key sets.
template <class E, std::optional<E> (*ByName)(std::string_view)>
class LangComptOf final : public LangCompt {
 protected:
  std::optional<std::string> keyOf(const std::any& member) const override;
};
using LangCompt_Pombra2 = LangComptOf<ELang_Pombra2, &ELang_Pombra2ByName>;
using LangCompt_Pombra3 = LangComptOf<ELang_Pombra3, &ELang_Pombra3ByName>;
using LangCompt_Pombra4 = LangComptOf<ELang_Pombra4, &ELang_Pombra4ByName>;
using LangCompt_Telvik1 = LangComptOf<ELang_Telvik1, &ELang_Telvik1ByName>;
using LangCompt_Telvik2 = LangComptOf<ELang_Telvik2, &ELang_Telvik2ByName>;

// Registers the binders as template types (under the names above): "m_TextList": [{"text": path, "elang": number or
// name, "value"}].
void registerLangComptTypes();
