// A field that the player types into. Enter, Escape or a press elsewhere ends the edit.
#pragma once

#include "engine/ui/control.h"

class Text;

ENUM(InputContent, Standard, Integer, Decimal, Alphanumeric);

class TextInput : public Control, public IPointerClickHandler, public IKeyboardHandler {
 public:
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;
  Signal<const std::string&> onSubmit;  // Enter, before onEndEdit.
  Signal<> onSelect;
  InputContent contentType = InputContent::Standard;
  int characterLimit = 0;  // None when 0.

  const std::string& GetText() const { return value; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  Ref<Text> Placeholder() const { return placeholderLabel; }
  // For a field built in code rather than from a template.
  void SetLabels(Ref<Text> value, OptionalRef<Text> placeholder);
  bool IsFocused() const;
  void Activate();
  void Deactivate();

  void OnPointerClick(PointerEvent& event) override;
  void OnKey(Key key) override;
  void OnText(std::string_view utf8) override;
  void OnFocusLost() override;

 protected:
  void OnEnabled() override;
  void OnLateUpdate() override;
  void OnDisabled() override;

 private:
  bool Accepts(std::string_view character) const;
  void Edit(size_t from, size_t to, std::string_view replacement);
  void ShowValue();

  std::string value;
  Ref<Text> valueLabel;
  OptionalRef<Text> placeholderLabel;
  OptionalRef<SceneObject> caret;  // A child of the value's label.
  size_t caretIndex_ = 0;
  double lastEditTime_ = 0;
  FIELDS(contentType, characterLimit, value, valueLabel, placeholderLabel, caret)
};
