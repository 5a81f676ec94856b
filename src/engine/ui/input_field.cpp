/*
 * Edits one line of text from the keyboard while focused. Update filters typed characters through
 * Accepts and passes the result to SetText; Assign is where text_ changes, the label follows and
 * listeners are told. Selection starts the focus; deselection, disabling or Enter ends it through
 * DeactivateInputField.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace engine {

int InputField::CaretPosition() const {
  return Utf8Length(text_);
}

void InputField::SetText(std::string text) {
  Assign(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
  Assign(std::move(text), false);
}

void InputField::Assign(std::string text, bool notify) {
  // Cut before comparing: with a limit of 3, setting "abcd" over "abc" changes nothing and runs no
  // listener.
  if (characterLimit > 0 && Utf8Length(text) > characterLimit) text = std::string(Utf8Prefix(text, characterLimit));
  if (text == text_) return;
  text_ = std::move(text);
  ShowText();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
  if (Text* label = textComponent.Get()) label->text = text_;
}

// `current` includes what was typed earlier in the same frame, so the rules hold within one burst:
// in a decimal field, after "-1.5" another '-' or '.' is refused.
bool InputField::Accepts(char32_t c, const std::string& current) const {
  if (c < 0x20 || c == 0x7F) return false;
  if (characterLimit > 0 && Utf8Length(current) >= characterLimit) return false;
  const bool digit = c >= '0' && c <= '9';
  switch (contentType) {
    case ContentType::Standard:
      return true;
    // The caret is at the end, so a sign can only come first.
    case ContentType::IntegerNumber:
      return digit || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
      return digit || (c == '-' && current.empty()) || (c == '.' && current.find('.') == std::string::npos);
  }
  return false;
}

void InputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so a deselect after Enter, or a listener that ends the edit,
  // does not commit twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::Update() {
  if (!focused_) return;
  InputSystem* input = world().FindSystem<InputSystem>();
  if (!input) return;
  std::string typed = text_;
  const std::string& chars = input->InputString();
  for (std::size_t i = 0; i < chars.size();) {
    const std::size_t length = std::min(Utf8SequenceLength(static_cast<unsigned char>(chars[i])), chars.size() - i);
    // Every multi-byte character is printable text and no digit, sign or point.
    const char32_t c = length == 1 ? static_cast<unsigned char>(chars[i]) : 0x80;
    if (Accepts(c, typed)) typed.append(chars, i, length);
    i += length;
  }
  if (input->GetKeyDown(Key::Backspace)) Utf8RemoveLast(typed);
  // One call per frame, however many characters came, and before the Enter test so that the commit
  // includes them.
  SetText(std::move(typed));
  if (input->GetKeyDown(Key::Enter)) DeactivateInputField();
}

}  // namespace engine
