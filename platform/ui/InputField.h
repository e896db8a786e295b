#pragma once

#include "platform/engine/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <string>

namespace ui {

class Text;

// A one-line text box. A click gives it the keyboard; typed text is appended up to characterLimit
// (in characters, 0 for none), backspace removes the last character, return or a press elsewhere ends
// the edit. The text label shows the text, the placeholder label shows while the text is empty.
class InputField : public Selectable, public PointerClickHandler {
 public:
  void awake() override;
  void onDisable() override;

  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  int characterLimit = 0;
  bool focused() const { return focused_; }

  ComponentRef<Text> textComponent;
  ComponentRef<Text> placeholder;
  Listeners<const std::string&> onValueChanged;
  Listeners<const std::string&> onEndEdit;

  void onPointerClick(PointerEventData& data) override;

 private:
  void type(const std::string& utf8, const std::string& key);
  void endEdit();
  void refreshLabels();

  std::string text_;
  bool focused_ = false;
};

// Number of UTF-8 characters (code points) in text.
std::size_t utf8Length(const std::string& text);

}  // namespace ui
