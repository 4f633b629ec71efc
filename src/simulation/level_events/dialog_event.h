// Plays a conversation in the dialog box, a line for each tap.
#pragma once

#include "simulation/level_events/dialog_sequence.h"
#include "simulation/level_events/level_event.h"

class IDialogEvent : public virtual ILevelEvent {
 public:
  virtual bool DarkenedBackground() const = 0;
  virtual Ref<IDialogSequence> DialogSequence() const = 0;
  virtual bool IsTutorialDialog() const = 0;      // Shown at every attempt, and cannot be skipped.
  virtual bool NoClick() const = 0;               // Takes no taps, so something else must end it.
  virtual bool NonIntrusiveDialogue() const = 0;  // The level runs on and the HUD stays.
};

class DialogEvent : public LevelEvent, public IDialogEvent {
 public:
  bool DarkenedBackground() const override { return darkenedTutorial; }
  Ref<IDialogSequence> DialogSequence() const override { return dialogSequence; }
  bool IsTutorialDialog() const override { return isTutorialDialog; }
  bool NoClick() const override { return noClick; }
  bool NonIntrusiveDialogue() const override { return nonIntrusiveDialogue; }

  Ref<IDialogSequence> dialogSequence;
  bool isTutorialDialog = false;
  bool darkenedTutorial = false;
  bool noClick = false;
  bool nonIntrusiveDialogue = false;
  FIELDS(dialogSequence, isTutorialDialog, darkenedTutorial, noClick, nonIntrusiveDialogue)
};

// A conversation that code puts together, such as a screen's few words.
class NewDialogEvent : public PlainLevelEvent, public IDialogEvent {
 public:
  bool DarkenedBackground() const override { return darkenedBackground; }
  Ref<IDialogSequence> DialogSequence() const override { return newDialogSequence; }
  bool IsTutorialDialog() const override { return isTutorialDialog; }
  bool NoClick() const override { return noClick; }
  bool NonIntrusiveDialogue() const override { return nonIntrusiveDialogue; }

  Ref<NewDialogSequence> newDialogSequence;
  bool isTutorialDialog = false;
  bool darkenedBackground = false;
  bool noClick = false;
  bool nonIntrusiveDialogue = false;
};
