// Makes, counts and destroys dialog boxes.
#pragma once

#include "engine/scene/component.h"

class DialogUI;
class IDialogSequence;

class DialogUIFactory : public Component {
 public:
  struct CreationArgs {
    Ref<IDialogSequence> DialogSequence;
    bool DisplayText = true;
    std::string LevelStepName;
    std::string LevelStepType;
  };

  // Every speaker stands in place from the start. With publishToggle the HUD makes way for the box.
  Ref<DialogUI> CreateDialogUI(const CreationArgs& creationArgs, bool publishToggle);
  void DestroyDialog(Ref<DialogUI> dialogUI, bool publishToggle);
  int DialogCountNow() const { return dialogCountNow_; }

  bool NoClick = false;  // The latest dialog event's box takes no taps.
  // What the lesson that speaks points at next: its box stands above it, and so clear of what stands in its row.
  Ref<SceneObject> KeepClearOf;

 private:
  Ref<DialogUI> dialogUIPrefab;
  Ref<SceneObject> parent;
  FIELDS(dialogUIPrefab, parent)

  int dialogCountNow_ = 0;
};
