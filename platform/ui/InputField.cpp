/*
 * Text input driven by the event system. A click selects the object and installs a text sink,
 * which passes typed text and key names to type(). Both typed edits and edits from code go through
 * setText, which applies the limit, refreshes the labels and then tells the listeners. endEdit
 * drops the focus and reports the final text.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace ui {
namespace {
bool continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The first characters of text, at most limit of them.
std::string firstCharacters(const std::string& text, std::size_t limit) {
  std::size_t count = 0, i = 0;
  for (; i < text.size(); ++i) {
    if (!continuation(static_cast<unsigned char>(text[i]))) {
      // Stops at the lead byte of the first character over the limit, so no character is cut in
      // half: limit 2 on "aéb" stops at byte 3 and keeps "aé".
      if (count == limit) break;
      ++count;
    }
  }
  return text.substr(0, i);
}
}  // namespace

std::size_t utf8Length(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char c : text) count += !continuation(c);
  return count;
}

void InputField::awake() {
  Selectable::awake();
  refreshLabels();
}

void InputField::onDisable() {
  if (focused_) EventSystem::setSelected(nullptr);
}

void InputField::setText(const std::string& text) {
  std::string limited = characterLimit > 0 ? firstCharacters(text, static_cast<std::size_t>(characterLimit)) : text;
  // Unchanged text raises no event, so a listener may set the same text again without looping.
  if (limited == text_) return;
  text_ = std::move(limited);
  refreshLabels();
  onValueChanged.invoke(text_);
}

void InputField::onPointerClick(PointerEventData&) {
  if (!isInteractable() || focused_) return;
  EventSystem::setSelected(&object());
  focused_ = true;
  // The sink may outlive this field, so it holds a handle and ignores input once the field is
  // gone.
  engine::Handle<InputField> self = this;
  EventSystem::setTextSink([self](const std::string& utf8, const std::string& key) {
    if (InputField* field = self.get()) field->type(utf8, key);
  });
}

void InputField::type(const std::string& utf8, const std::string& key) {
  if (key == "deselect" || key == "return" || key == "escape") {
    endEdit();
    return;
  }
  if (key == "backspace") {
    std::string shorter = text_;
    while (!shorter.empty() && continuation(static_cast<unsigned char>(shorter.back()))) shorter.pop_back();
    if (!shorter.empty()) shorter.pop_back();
    setText(shorter);
    return;
  }
  if (!utf8.empty()) setText(text_ + utf8);
}

void InputField::endEdit() {
  if (!focused_) return;
  // Cleared first, so a nested call returns at the check above and onEndEdit fires once.
  focused_ = false;
  if (EventSystem::selected().get() == &object()) EventSystem::setSelected(nullptr);
  onEndEdit.invoke(text_);
}

void InputField::refreshLabels() {
  if (Text* label = textComponent.get()) label->setText(text_);
  if (Text* hint = placeholder.get()) hint->object().setActive(text_.empty());
}

}  // namespace ui
