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
  // Copies the box's template now, hidden, where none is kept in reserve and no box shows, so that the next line's
  // first frame takes that copy rather than make one, which took half a millisecond of it. True when it made one.
  bool CopyAhead();
  // What each box is copied from.
  const Ref<DialogUI>& Prefab() const { return dialogUIPrefab; }
  // The copy kept in reserve, hidden, for the next line's box; none until one is made.
  Ref<DialogUI> CopyInReserve() const;

  bool NoClick = false;  // The latest dialog event's box takes no taps.
  // What the lesson that speaks points at next: its box stands above it, and so clear of what stands in its row.
  Ref<SceneObject> KeepClearOf;

 private:
  Ref<DialogUI> dialogUIPrefab;
  Ref<SceneObject> parent;
  FIELDS(dialogUIPrefab, parent)

  Ref<DialogUI> TakeTheCopyAhead();

  int dialogCountNow_ = 0;
  Ref<DialogUI> ahead_;
};
