/*
 * Plays a dialog sequence as a level event. StartAction either completes at once or pauses the
 * game when the dialog intrudes, creates the box and shows the first line; taps then advance it.
 * The tap and skip handlers only set isComplete, which UpdateAction reports, and the box is taken
 * down later in EndAction.
 */
#include "simulation/level_events/dialog_event.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "data/save/user_data.h"
#include "framework/util/dialog_position.h"
#include "presentation/dialog/dialog_ui.h"
#include "simulation/level/time_state.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/level_events/level_event_controllers.h"

namespace {

// With the stored attempts at 1 a story dialog still plays, at 2 it is skipped; a tutorial plays
// either way.
constexpr int kAttemptThatSkipsStory = 2;

}  // namespace

class LevelEventControllers::DialogEventController : public LevelEventController<IDialogEvent> {
 public:
  using LevelEventController::LevelEventController;

 private:
  void StartAction() override;
  bool UpdateAction() override { return isComplete; }
  void EndAction() override;
  void ShowCurrentDialogLine();
  void OnPointerClick();
  void OnSkipButtonClick() { isComplete = true; }
  bool Intrudes() const { return !levelEvent->NonIntrusiveDialogue(); }

  // Must stay declared above dialogItems, since members are initialised in declaration order and
  // the lines are read through it.
  const Ref<IDialogSequence> sequence = levelEvent->DialogSequence();
  const std::vector<NewDialogItem> dialogItems = sequence->DialogItems();
  size_t current = 0;
  Ref<DialogUI> dialogUI;
  bool isComplete = false;
};

void LevelEventControllers::DialogEventController::StartAction() {
  const bool isTutorial = levelEvent->IsTutorialDialog();
  const bool heardBefore = G::userData->Progress.CurrentLevelAttempts >= kAttemptThatSkipsStory;
  isComplete = dialogItems.empty() || (heardBefore && !isTutorial);
  if (isComplete) return;

  if (Intrudes()) F::PauseGame(true, PauseType::Tutorial);
  dialogUI = G::dialogUiFactory->CreateDialogUI({.DialogSequence = sequence,
                                                 .LevelStepName = sequence->name,
                                                 .LevelStepType = isTutorial ? "Tutorial" : "Dialogue"},
                                                Intrudes());
  dialogUI->SetUpFor(*levelEvent);
  G::dialogUiFactory->NoClick = levelEvent->NoClick();
  if (!levelEvent->NoClick()) {
    dialogUI->PointerClickReceived.Add(this, &LevelEventControllers::DialogEventController::OnPointerClick);
    dialogUI->SkipButtonClicked.Add(this, &LevelEventControllers::DialogEventController::OnSkipButtonClick);
  }
  ShowCurrentDialogLine();
}

void LevelEventControllers::DialogEventController::EndAction() {
  // Null when StartAction ended early. No box was counted then, and DestroyDialog would lower the
  // count regardless.
  if (dialogUI) {
    dialogUI->PointerClickReceived.Remove(this);
    dialogUI->SkipButtonClicked.Remove(this);
    G::dialogUiFactory->DestroyDialog(dialogUI, Intrudes());
  }
  if (Intrudes()) F::PauseGame(false, PauseType::Tutorial);
}

void LevelEventControllers::DialogEventController::ShowCurrentDialogLine() {
  dialogUI->ShowLine(dialogItems.at(current), *levelEvent);
}

void LevelEventControllers::DialogEventController::OnPointerClick() {
  if (++current < dialogItems.size()) return ShowCurrentDialogLine();
  isComplete = true;
}

REGISTER_LEVEL_EVENT(DialogEvent, IDialogEvent, DialogEventController);
