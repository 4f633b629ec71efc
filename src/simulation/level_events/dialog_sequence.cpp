#include "simulation/level_events/dialog_sequence.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "framework/util/dialog_position.h"

REGISTER_CLASS(DialogCharacter, Asset);
REGISTER_CLASS(IDialogSequence, Asset);
REGISTER_CLASS(DialogSequence, IDialogSequence);

std::string DialogCharacter::GetExpressionKey(DialogExpressionType expression) const {
  if (expressionTypes.empty()) return {};
  const auto portrait = std::ranges::find(expressionTypes, expression, &Portrait::expression);
  return (portrait != expressionTypes.end() ? *portrait : expressionTypes.front()).sprite;
}

std::vector<NewDialogItem> DialogSequence::DialogItems() const {
  std::vector<NewDialogItem> lines;
  for (const DialogItem& item : dialogItems) {
    lines.push_back({.Dialog = item.dialog,
                     .DialogType = item.dialogType,
                     .DisplayName = item.character ? item.character->displayName : "",
                     .IsUnknown = item.isUnknown,
                     .Position = GetPosition(item.character),
                     .SpriteKey = item.character ? item.character->GetExpressionKey(item.expressionType) : "",
                     .ApplyOutlineColor = item.applyOutlineColor,
                     .OutlineColor = item.outlineColor,
                     .CopyKey = item.copyKey});
  }
  return lines;
}

DialogRelativePosition DialogSequence::GetPosition(const Ref<DialogCharacter>& character) const {
  for (const CastMember& member : characters) {
    if (member.character == character) return member.position;
  }
  return DialogRelativePosition::Left;
}

void DialogSequence::SetDialogCopyKey(int index, std::string key) { dialogItems.at(index).copyKey = std::move(key); }
