#include "sdk/lang/CustomText.h"

#include "platform/engine/Reset.h"
#include "platform/ui/Text.h"
#include "sdk/CommFun.h"
#include "sdk/lang/Language.h"

std::map<std::string, CustomText::Entry, std::less<>>& CustomText::LangTable() {
  static std::map<std::string, Entry, std::less<>> table;
  return table;
}

namespace {
const engine::ResetHook resetLangTable{"sdk.CustomText", engine::ResetLayer::Sdk,
                                       [] { CustomText::LangTable().clear(); }};
}

void CustomText::SetLabel(ui::Text* label, const std::optional<std::string>& templateText,
                          const std::optional<std::string>& value, bool isDecode,
                          const std::optional<std::string>& formatModel) {
  if (!label) return;
  LangTable()[label->name()] = Entry{templateText, value};
  std::string text = templateText.value_or("");
  if (isDecode) text = Language::Decode(text);
  if (formatModel && value)
    CommFun::SetLabel(label, text, *value, formatModel);
  else
    CommFun::SetLabel(label, text, value);
}

void CustomText::SetDecodeLabel(ui::Text* label, const std::optional<std::string>& templateText,
                                const std::optional<std::string>& value,
                                const std::optional<std::string>& formatModel) {
  SetLabel(label, templateText, value, true, formatModel);
}

void CustomText::SetLabel(ui::Text* label, const std::optional<std::string>& value,
                          const std::optional<std::string>& formatModel) {
  if (!label) return;
  auto it = LangTable().find(label->name());
  if (it == LangTable().end() || !it->second.templateText || it->second.templateText->empty()) return;
  const std::optional<std::string> templateText = it->second.templateText;
  SetLabel(label, templateText, value, true, formatModel);
}

std::optional<std::string> CustomText::GetMStr(const ui::Text* label) {
  if (!label) return std::nullopt;
  auto it = LangTable().find(label->name());
  return it == LangTable().end() ? std::nullopt : it->second.templateText;
}
