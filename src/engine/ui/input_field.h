#pragma once
// A one-line text field. Selecting it (a press on it) gives it the keyboard: typed text is
// appended at the caret, which stays at the end, Backspace removes the last character, and
// Enter or losing the focus commits the text to onEndEdit.

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

class InputField : public Selectable {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber };

  // Most characters the text may hold; 0 for no limit.
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  // The label that shows the text.
  Handle<Text> textComponent;
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  const std::string& GetText() const { return text_; }
  // Cut to the character limit; runs onValueChanged when the text changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // In characters, not bytes.
  int CaretPosition() const;

  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  // Ends the editing and commits the text to onEndEdit (nothing when not focused).
  void DeactivateInputField();

  void OnSelect() override;
  void OnDeselect() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Assign(std::string text, bool notify);
  // Whether typing `c` after `current` is allowed.
  bool Accepts(char32_t c, const std::string& current) const;
  void ShowText();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
