// A conversation: its cast, where each one stands, and its lines.
#pragma once

#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "framework/util/dialog_position.h"

ENUM(DialogExpressionType, Default, Charming, Excited, Happy, Sad, Thinking, Tired);

// The sprite of a character's face for one expression.
struct DialogPortrait {
  DialogExpressionType expression{};
  std::string sprite;
  FIELDS(expression, sprite)
};

class IDialogCharacter {
 public:
  virtual const std::string& DisplayName() const = 0;
  virtual const std::vector<DialogPortrait>& Expressions() const = 0;
  virtual std::string GetExpressionKey(DialogExpressionType expression) const = 0;

 protected:
  virtual ~IDialogCharacter() = default;
};

class DialogCharacter : public Asset, public IDialogCharacter {
 public:
  using Portrait = DialogPortrait;

  const std::string& DisplayName() const override { return displayName; }
  const std::vector<DialogPortrait>& Expressions() const override { return expressionTypes; }
  // The first portrait stands in for an expression that the character lacks.
  std::string GetExpressionKey(DialogExpressionType expression) const override;

  std::string displayName;
  std::vector<Portrait> expressionTypes;
  FIELDS(displayName, expressionTypes)
};

// What the box reads of a line.
class IDialogItem {
 public:
  virtual std::string Dialog() const = 0;  // Shown as it stands when there is no CopyKey.
  virtual ::DialogType DialogType() const = 0;
  virtual std::string DisplayName() const = 0;
  virtual bool IsUnknown() const = 0;  // The speaker has not been introduced yet.
  virtual DialogRelativePosition Position() const = 0;
  virtual std::string SpriteKey() const = 0;
  virtual bool ApplyOutlineColor() const = 0;
  virtual Color OutlineColor() const = 0;
  virtual std::string CopyKey() const = 0;

 protected:
  ~IDialogItem() = default;
};

// A line as it is written. Where its speaker stands is the sequence's to say.
struct DialogItem final : IDialogItem {
  Ref<DialogCharacter> Character() const { return character; }
  std::string Dialog() const override { return dialog; }
  ::DialogType DialogType() const override { return dialogType; }
  std::string DisplayName() const override { return character ? character->displayName : ""; }
  bool IsUnknown() const override { return isUnknown; }
  DialogRelativePosition Position() const override { return DialogRelativePosition::None; }
  std::string SpriteKey() const override { return character ? character->GetExpressionKey(expressionType) : ""; }
  bool ApplyOutlineColor() const override { return applyOutlineColor; }
  Color OutlineColor() const override { return outlineColor; }
  std::string CopyKey() const override { return copyKey; }

  OptionalRef<DialogCharacter> character;
  DialogExpressionType expressionType{};
  ::DialogType dialogType{};
  bool isUnknown = false;
  bool applyOutlineColor = false;
  Color outlineColor;
  std::string dialog;
  std::string copyKey;
  FIELDS(character, expressionType, dialogType, isUnknown, applyOutlineColor, outlineColor, dialog, copyKey)
};

// A line as the box shows it, with its speaker looked up, or as code writes it.
class NewDialogItem final : public IDialogItem {
 public:
  struct Values {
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

  NewDialogItem() = default;
  explicit NewDialogItem(Values values) : values(std::move(values)) {}

  std::string Dialog() const override { return values.Dialog; }
  ::DialogType DialogType() const override { return values.DialogType; }
  std::string DisplayName() const override { return values.DisplayName; }
  bool IsUnknown() const override { return values.IsUnknown; }
  DialogRelativePosition Position() const override { return values.Position; }
  std::string SpriteKey() const override { return values.SpriteKey; }
  bool ApplyOutlineColor() const override { return values.ApplyOutlineColor; }
  Color OutlineColor() const override { return values.OutlineColor; }
  std::string CopyKey() const override { return values.CopyKey; }

  Values values;  // Each can be set.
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
