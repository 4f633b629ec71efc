// Plays a conversation in the dialog box, a line for each tap.
#pragma once

#include "simulation/level_events/dialog_sequence.h"
#include "simulation/level_events/level_event.h"

class DialogEvent : public LevelEvent {
 public:
  Ref<IDialogSequence> dialogSequence;
  bool isTutorialDialog = false;  // Shown at every attempt, and cannot be skipped.
  bool darkenedTutorial = false;
  bool noClick = false;               // Takes no taps, so something else must end it.
  bool nonIntrusiveDialogue = false;  // The level runs on and the HUD stays.
  FIELDS(dialogSequence, isTutorialDialog, darkenedTutorial, noClick, nonIntrusiveDialogue)
};
