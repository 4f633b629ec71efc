/*
 * Turns written dialog lines into finished ones, looking up each speaker's name, sprite and place
 * so that the reader needs neither character nor cast.
 */
#include "simulation/level_events/dialog_sequence.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "framework/util/dialog_position.h"

REGISTER_CLASS(DialogCharacter, Asset);
REGISTER_CLASS(IDialogSequence, Asset);
REGISTER_CLASS(DialogSequence, IDialogSequence);

std::string DialogCharacter::GetExpressionKey(DialogExpressionType expression) const {
  // Needed because the fallback below calls front(), which is undefined on an empty vector.
  if (expressionTypes.empty()) return {};
  const auto portrait = std::ranges::find(expressionTypes, expression, &Portrait::expression);
  return (portrait != expressionTypes.end() ? *portrait : expressionTypes.front()).sprite;
}

std::vector<NewDialogItem> DialogSequence::DialogItems() const {
  std::vector<NewDialogItem> lines;
  // The position comes from the cast, as a written line's own Position() is always None.
  for (const DialogItem& item : dialogItems) {
    lines.emplace_back(NewDialogItem::Values{.Dialog = item.Dialog(),
                                             .DialogType = item.DialogType(),
                                             .DisplayName = item.DisplayName(),
                                             .IsUnknown = item.IsUnknown(),
                                             .Position = GetPosition(item.Character()),
                                             .SpriteKey = item.SpriteKey(),
                                             .ApplyOutlineColor = item.ApplyOutlineColor(),
                                             .OutlineColor = item.OutlineColor(),
                                             .CopyKey = item.CopyKey()});
  }
  return lines;
}

DialogRelativePosition DialogSequence::GetPosition(const Ref<DialogCharacter>& character) const {
  for (const CastMember& member : characters) {
    // If a character is listed twice, the first entry wins.
    if (member.character == character) return member.position;
  }
  return DialogRelativePosition::Left;
}

// Throws std::out_of_range for a bad index. Lines already returned by DialogItems() are copies and
// keep their old key, so set it before the dialog's controller is made.
void DialogSequence::SetDialogCopyKey(int index, std::string key) { dialogItems.at(index).copyKey = std::move(key); }
