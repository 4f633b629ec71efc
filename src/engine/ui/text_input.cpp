#include "engine/ui/text_input.h"

#include "engine/core/not_built.h"

void TextInput::SetText(std::string text) { NOT_BUILT(); }

void TextInput::SetTextWithoutNotify(std::string text) { NOT_BUILT(); }

bool TextInput::IsFocused() const {
  NOT_BUILT();
  return {};
}

void TextInput::Activate() { NOT_BUILT(); }

void TextInput::Deactivate() { NOT_BUILT(); }

void TextInput::OnPointerClick(PointerEvent& event) { NOT_BUILT(); }

void TextInput::OnKey(Key key) { NOT_BUILT(); }

void TextInput::OnText(std::string_view utf8) { NOT_BUILT(); }

void TextInput::OnFocusLost() { NOT_BUILT(); }

void TextInput::OnEnabled() { NOT_BUILT(); }

void TextInput::OnLateUpdate() { NOT_BUILT(); }

void TextInput::OnDisabled() { NOT_BUILT(); }

bool TextInput::Accepts(std::string_view character) const {
  NOT_BUILT();
  return {};
}

void TextInput::Edit(size_t from, size_t to, std::string_view replacement) { NOT_BUILT(); }

void TextInput::ShowValue() { NOT_BUILT(); }
