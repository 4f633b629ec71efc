// A conversation: its cast, where each one stands, and its lines.
#pragma once

#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "framework/util/dialog_position.h"

ENUM(DialogExpressionType, Default, Charming, Excited, Happy, Sad, Thinking, Tired);

class DialogCharacter : public Asset {
 public:
  struct Portrait {
    DialogExpressionType expression{};
    std::string sprite;
    FIELDS(expression, sprite)
  };

  // The first portrait stands in for an expression that the character lacks.
  std::string GetExpressionKey(DialogExpressionType expression) const;

  std::string displayName;
  std::vector<Portrait> expressionTypes;
  FIELDS(displayName, expressionTypes)
};

// A line as it is written.
struct DialogItem {
  OptionalRef<DialogCharacter> character;
  DialogExpressionType expressionType{};
  DialogType dialogType{};
  bool isUnknown = false;  // The speaker has not been introduced yet.
  bool applyOutlineColor = false;
  Color outlineColor;
  std::string dialog;  // Shown as it stands when there is no copyKey.
  std::string copyKey;
  FIELDS(character, expressionType, dialogType, isUnknown, applyOutlineColor, outlineColor, dialog, copyKey)
};

// A line as the box shows it, with its speaker looked up.
struct NewDialogItem {
  std::string Dialog;
  ::DialogType DialogType{};
  std::string DisplayName;
  bool IsUnknown = false;
  DialogRelativePosition Position{};
  std::string SpriteKey;
  bool ApplyOutlineColor = false;
  Color OutlineColor;
  std::string CopyKey;
};

class IDialogSequence : public Asset {
 public:
  virtual std::vector<NewDialogItem> DialogItems() const = 0;
};

class DialogSequence : public IDialogSequence {
 public:
  struct CastMember {
    Ref<DialogCharacter> character;
    DialogRelativePosition position = DialogRelativePosition::Left;
    FIELDS(character, position)
  };

  std::vector<NewDialogItem> DialogItems() const override;
  // Whoever is not in the cast stands on the left.
  DialogRelativePosition GetPosition(const Ref<DialogCharacter>& character) const;
  // Lets one sequence serve many cases. The change lasts as long as the asset.
  void SetDialogCopyKey(int index, std::string key);

  std::vector<CastMember> characters;
  std::vector<DialogItem> dialogItems;
  FIELDS(characters, dialogItems)
};

// A sequence made in code, from finished lines.
class NewDialogSequence : public IDialogSequence {
 public:
  NewDialogSequence(std::string sequenceName, std::vector<NewDialogItem> lines) : lines_(std::move(lines)) {
    name = std::move(sequenceName);
  }
  std::vector<NewDialogItem> DialogItems() const override { return lines_; }

 private:
  std::vector<NewDialogItem> lines_;
};
