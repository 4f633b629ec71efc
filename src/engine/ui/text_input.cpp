/*
 * Turns clicks, keys and typed UTF-8 into edits of one string, with the caret kept as a byte index
 * into it. Deletions and accepted characters go through Edit, which moves the caret, refreshes the
 * labels and then signals the change. Focus is held by EventSystem rather than here, and the late
 * update places the caret from the current index.
 */
#include "engine/ui/text_input.h"

#include "engine/core/class_registry.h"
#include "engine/input/event_system.h"
#include "engine/ui/text.h"

REGISTER_CLASS(TextInput, Control);

namespace {

constexpr double kBlinkSeconds = 1;

// UTF-8 continuation bytes have the top bits 10: in "é" (C3 A9), A9 matches and C3 does not.
bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

size_t NextCharacter(std::string_view text, size_t index) {
  if (index < text.size()) ++index;
  while (index < text.size() && ContinuesCharacter(text[index])) ++index;
  return index;
}

size_t PreviousCharacter(std::string_view text, size_t index) {
  if (index > 0) --index;
  while (index > 0 && ContinuesCharacter(text[index])) --index;
  return index;
}

}  // namespace

void TextInput::SetText(std::string text) {
  if (text == value) return;
  SetTextWithoutNotify(std::move(text));
  onValueChanged(std::string(value));
}

void TextInput::SetTextWithoutNotify(std::string text) {
  value = std::move(text);
  // The old index could lie past the end of a shorter text.
  caretIndex_ = value.size();
  ShowValue();
}

void TextInput::SetLabels(Ref<Text> value, OptionalRef<Text> placeholder) {
  // The parameter hides the member string of the same name here; ShowValue reads the member.
  valueLabel = std::move(value);
  placeholderLabel = std::move(placeholder);
  ShowValue();
}

bool TextInput::IsFocused() const { return EventSystem::Focus().Identity() == this; }

void TextInput::Activate() {
  // A click on a focused field stops here, so it neither moves the caret nor signals onSelect
  // again.
  if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable()) return;
  EventSystem::SetFocus(this);
  caretIndex_ = value.size();
  lastEditTime_ = Frame::RealTime();
  onSelect();
}

void TextInput::Deactivate() {
  // Disabling an unfocused field must not take the focus from another.
  if (IsFocused()) EventSystem::SetFocus(nullptr);
}

void TextInput::OnPointerClick(PointerEvent& event) { Activate(); }
void TextInput::OnFocusLost() { onEndEdit(std::string(value)); }
void TextInput::OnEnabled() { ShowValue(); }
void TextInput::OnDisabled() { Deactivate(); }

void TextInput::OnKey(Key key) {
  lastEditTime_ = Frame::RealTime();
  switch (key) {
    case Key::Enter: onSubmit(std::string(value)); [[fallthrough]];
    case Key::Escape: Deactivate(); break;
    case Key::Backspace: Edit(PreviousCharacter(value, caretIndex_), caretIndex_, {}); break;
    case Key::Delete: Edit(caretIndex_, NextCharacter(value, caretIndex_), {}); break;
    case Key::Left: caretIndex_ = PreviousCharacter(value, caretIndex_); break;
    case Key::Right: caretIndex_ = NextCharacter(value, caretIndex_); break;
    case Key::Home: caretIndex_ = 0; break;
    case Key::End: caretIndex_ = value.size(); break;
  }
}

void TextInput::OnText(std::string_view utf8) {
  lastEditTime_ = Frame::RealTime();
  while (!utf8.empty()) {
    // At least one byte is taken from a non-empty text, so the loop ends even on malformed input.
    const std::string_view character = utf8.substr(0, NextCharacter(utf8, 0));
    if (Accepts(character)) Edit(caretIndex_, caretIndex_, character);
    utf8.remove_prefix(character.size());
  }
}

bool TextInput::Accepts(std::string_view character) const {
  // Counts characters, not bytes, by skipping continuation bytes.
  const int length = std::ranges::count_if(value, std::not_fn(ContinuesCharacter));
  if (characterLimit > 0 && length >= characterLimit) return false;
  const unsigned char first = character.front();
  if (contentType == InputContent::Standard) return !std::iscntrl(first);
  if (contentType == InputContent::Alphanumeric) return std::isalnum(first);
  // Nothing may go in front of a leading minus: "-5" with the caret at 0 refuses "3".
  if (caretIndex_ == 0 && value.starts_with('-')) return false;
  if (first == '-') return caretIndex_ == 0;
  if (first == '.') return contentType == InputContent::Decimal && value.find('.') == value.npos;
  return std::isdigit(first);
}

void TextInput::Edit(size_t from, size_t to, std::string_view replacement) {
  // Backspace at the start and Delete at the end arrive as empty ranges and signal nothing.
  if (from == to && replacement.empty()) return;
  value.replace(from, to - from, replacement);
  // Backspace in "abc" at 2 replaces bytes 1 to 2, leaving "ac" and the caret at 1.
  caretIndex_ = from + replacement.size();
  ShowValue();
  // Listeners get a copy, which stays intact if one of them sets the text again.
  onValueChanged(std::string(value));
}

void TextInput::ShowValue() {
  if (!valueLabel) return;  // A field built in code is enabled before its labels are given.
  valueLabel->SetText(value);
  if (placeholderLabel) placeholderLabel->SetActive(value.empty());
}

// Blinks the caret, and slides a long text so that the caret stays in the field.
void TextInput::OnLateUpdate() {
  if (!valueLabel) return;
  const bool focused = IsFocused();
  const auto label = valueLabel->Owner();
  const float offset = focused ? valueLabel->OffsetOf(caretIndex_) : 0;
  // A caret at 340 in a label 300 wide slides it by -40; one that fits leaves it at 0.
  const float slide = -std::max(offset - label->Size().x, 0.0f);
  if (label->AnchoredPosition().x != slide) label->SetAnchoredPosition({slide, label->AnchoredPosition().y});
  if (!caret) return;
  // Counting from the last edit keeps the caret visible while typing: shown at 1.3 seconds, hidden
  // at 1.7.
  caret->SetActive(focused && std::fmod(Frame::RealTime() - lastEditTime_, kBlinkSeconds) < kBlinkSeconds / 2);
  if (focused) caret->SetLocalPosition({valueLabel->TextBounds().min.x + offset, caret->LocalPosition().y, 0});
}
