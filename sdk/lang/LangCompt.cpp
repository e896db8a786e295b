#include "sdk/lang/LangCompt.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "sdk/CommFun.h"
#include "sdk/events/EventMgr.h"
#include "sdk/lang/CustomText.h"
#include "sdk/lang/Language.h"

namespace {

template <class E>
std::optional<std::string> memberKey(const std::any& member, std::optional<E> (*byName)(std::string_view)) {
  std::optional<E> e;
  if (const E* m = std::any_cast<E>(&member))
    e = *m;
  else if (const int* i = std::any_cast<int>(&member))
    e = static_cast<E>(*i);
  else if (const std::string* s = std::any_cast<std::string>(&member))
    e = byName(*s);
  else if (const char* const* c = std::any_cast<const char*>(&member))
    e = byName(*c);
  if (!e) return std::nullopt;
  std::optional<std::string_view> name = enumName(*e);
  return name ? std::optional<std::string>(std::string(*name)) : std::nullopt;
}

std::optional<std::string> anyText(const std::any& value) {
  if (const std::string* s = std::any_cast<std::string>(&value)) return *s;
  if (const char* const* c = std::any_cast<const char*>(&value)) return std::string(*c);
  if (const int* i = std::any_cast<int>(&value)) return std::to_string(*i);
  return std::nullopt;
}

template <class T, class E>
void registerBinder(const char* typeName, std::optional<E> (*byName)(std::string_view)) {
  engine::registerComponentType<T>(typeName, [byName](T& binder, const engine::TemplateFields& fields) {
    if (!fields.has("m_TextList")) return;
    for (const auto& row : fields.json().at("m_TextList")) {
      LangCompt::Item item;
      if (row.contains("text") && row.at("text").is_string()) {
        engine::TemplateFields rowFields(row, binder.object());
        item.text = rowFields.template component<ui::Text>("text");
      }
      const auto& elang = row.contains("elang") ? row.at("elang") : nlohmann::json();
      std::optional<E> member;
      if (elang.is_number_integer()) member = static_cast<E>(elang.get<int>());
      if (elang.is_string()) member = byName(elang.get<std::string>());
      if (member) {
        if (std::optional<std::string_view> name = enumName(*member)) item.key = std::string(*name);
      }
      if (row.contains("value") && row.at("value").is_string()) item.value = row.at("value").get<std::string>();
      binder.m_TextList.push_back(std::move(item));
    }
  });
}

}  // namespace

void LangCompt::awake() {
  InitLang();
  EventMgr::ins().register_(EVENT_KEY::LANGUAGE_UPDATE, EventHandler::bind(*this, &LangCompt::_onLanguageUpdate), this);
}

void LangCompt::onDestroy() {
  EventMgr::ins().unRegister(EVENT_KEY::LANGUAGE_UPDATE, EventHandler::bind(*this, &LangCompt::_onLanguageUpdate),
                             this);
}

void LangCompt::InitLang() {
  for (Item& item : m_TextList) {
    ui::Text* label = item.text.get();
    if (!label) continue;
    // A value filled in under the label's earlier name goes with it to the new one: without it every later
    // pass (the win dialog sends one per text) would put the bare "%s" back into the labels filled before.
    std::optional<std::string> filled;
    if (auto earlier = CustomText::LangTable().find(label->name()); earlier != CustomText::LangTable().end())
      filled = earlier->second.value;
    label->object().setName("text-" + std::to_string(CommFun::nextSid()));
    std::optional<std::string> templateText = Language::GetStrByKey(item.key);
    CustomText::Entry& entry = CustomText::LangTable()[label->name()];
    entry.templateText = templateText;
    if (!entry.value) entry.value = filled;
    CustomText::SetDecodeLabel(label, templateText, entry.value);
  }
}

void LangCompt::_onLanguageUpdate(const EventParam* param) {
  InitLang();
  if (!param || !param->p1.has_value()) return;
  std::optional<std::string> key = keyOf(param->p1);
  std::optional<std::string> value = anyText(param->p2);
  if (!key || !value) return;
  for (Item& item : m_TextList)
    if (item.key == *key) CustomText::SetLabel(item.text.get(), value);
}

std::optional<std::string> LangComptSDK::keyOf(const std::any& member) const {
  return memberKey<ESDKLanguage>(member, &eSDKLanguageByName);
}

std::optional<std::string> LangCompt_Pombra1::keyOf(const std::any& member) const {
  return memberKey<ELang_Pombra1>(member, &eLangPombra1ByName);
}

template <class E, std::optional<E> (*ByName)(std::string_view)>
std::optional<std::string> LangComptOf<E, ByName>::keyOf(const std::any& member) const {
  return memberKey<E>(member, ByName);
}

void registerLangComptTypes() {
  registerBinder<LangComptSDK, ESDKLanguage>("LangComptSDK", &eSDKLanguageByName);
  registerBinder<LangCompt_Pombra1, ELang_Pombra1>("LangCompt_Pombra1", &eLangPombra1ByName);
  registerBinder<LangCompt_Pombra2, ELang_Pombra2>("LangCompt_Pombra2", &ELang_Pombra2ByName);
  registerBinder<LangCompt_Pombra3, ELang_Pombra3>("LangCompt_Pombra3", &ELang_Pombra3ByName);
  registerBinder<LangCompt_Pombra4, ELang_Pombra4>("LangCompt_Pombra4", &ELang_Pombra4ByName);
  registerBinder<LangCompt_Telvik1, ELang_Telvik1>("LangCompt_Telvik1", &ELang_Telvik1ByName);
  registerBinder<LangCompt_Telvik2, ELang_Telvik2>("LangCompt_Telvik2", &ELang_Telvik2ByName);
}
