#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ui {
class Text;
}

// Remembers each bound label's scrambled template by the label's object name, so that a value can be filled
// in later. The binding table only grows (entries of renamed and destroyed labels stay); engine::reset()
// empties it. Main thread only.
class CustomText {
 public:
  CustomText() = delete;

  struct Entry {
    std::optional<std::string> templateText;  // scrambled
    std::optional<std::string> value;
  };
  // The binding table (the run's LangTable).
  static std::map<std::string, Entry, std::less<>>& LangTable();

  // Records [template, value] under the label's name, then sets the label: the template (unscrambled when
  // isDecode) with "%s" taken by the value, through CommFun::SetLabel (its float form when a format is given).
  static void SetLabel(ui::Text* label, const std::optional<std::string>& templateText,
                       const std::optional<std::string>& value, bool isDecode,
                       const std::optional<std::string>& formatModel = std::nullopt);
  static void SetDecodeLabel(ui::Text* label, const std::optional<std::string>& templateText,
                             const std::optional<std::string>& value,
                             const std::optional<std::string>& formatModel = std::nullopt);
  // Refills a bound label with a value; a label never bound (or bound to no text) stays unchanged.
  static void SetLabel(ui::Text* label, const std::optional<std::string>& value,
                       const std::optional<std::string>& formatModel = std::nullopt);
  // The label's recorded scrambled template, or none.
  static std::optional<std::string> GetMStr(const ui::Text* label);
};
