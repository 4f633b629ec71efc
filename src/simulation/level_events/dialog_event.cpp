#include "simulation/level_events/dialog_event.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "data/save/user_data.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/dialog_position.h"
#include "framework/zoq.h"
#include "presentation/dialog/dialog_ui.h"
#include "simulation/level/time_state.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/level_events/level_event_controllers.h"

namespace {

constexpr int kAttemptThatSkipsStory = 2;

class DialogEventController : public LevelEventController<DialogEvent> {
 public:
  using LevelEventController::LevelEventController;

 private:
  void StartAction() override;
  bool UpdateAction() override { return isComplete; }
  void EndAction() override;
  void ShowCurrentDialogLine();
  void OnPointerClick();
  void OnSkipButtonClick() { isComplete = true; }
  bool Intrudes() const { return !levelEvent->nonIntrusiveDialogue; }

  const std::vector<NewDialogItem> dialogItems = levelEvent->dialogSequence->DialogItems();
  size_t current = 0;
  Ref<DialogUI> dialogUI;
  bool isComplete = false;
};

void DialogEventController::StartAction() {
  const bool isTutorial = levelEvent->isTutorialDialog;
  const bool heardBefore = G::userData->Progress.CurrentLevelAttempts >= kAttemptThatSkipsStory;
  isComplete = dialogItems.empty() || (heardBefore && !isTutorial);
  if (isComplete) return;

  if (Intrudes()) F::PauseGame(true, PauseType::Tutorial);
  dialogUI = G::dialogUiFactory->CreateDialogUI({.DialogSequence = levelEvent->dialogSequence,
                                                 .LevelStepName = levelEvent->dialogSequence->name,
                                                 .LevelStepType = isTutorial ? "Tutorial" : "Dialogue"},
                                                Intrudes());
  dialogUI->SetSkipButton(!isTutorial);
  dialogUI->SetNoClick(levelEvent->noClick);
  G::dialogUiFactory->NoClick = levelEvent->noClick;
  if (!levelEvent->noClick) {
    dialogUI->PointerClickReceived.Add(this, &DialogEventController::OnPointerClick);
    dialogUI->SkipButtonClicked.Add(this, &DialogEventController::OnSkipButtonClick);
  }
  ShowCurrentDialogLine();
}

void DialogEventController::EndAction() {
  if (dialogUI) {
    dialogUI->PointerClickReceived.Remove(this);
    dialogUI->SkipButtonClicked.Remove(this);
    G::dialogUiFactory->DestroyDialog(dialogUI, Intrudes());
  }
  if (Intrudes()) F::PauseGame(false, PauseType::Tutorial);
}

void DialogEventController::ShowCurrentDialogLine() {
  const NewDialogItem& line = dialogItems.at(current);
  const DialogUIPositionData& slot = dialogUI->SlotAt(line.Position);
  slot.SetText(line.CopyKey.empty() ? line.Dialog : Zoq::Copy()->GetCopy(line.CopyKey));
  slot.SetHeading(line.IsUnknown ? "???" : line.DisplayName);
  slot.SetDialogType(line.DialogType);
  slot.SetOutlineColorOf(line);

  const bool isPlaced = line.Position != DialogRelativePosition::None;
  if (isPlaced) slot.UpdateSprite(line.SpriteKey);
  if (line.DialogType != DialogType::SFX) slot.ToggleCharacter(isPlaced);
  if (line.DialogType == DialogType::Info) {
    for (const auto& other : dialogUI->DialogUIPositionDatas()) other.ToggleCharacter(false);
  }
  dialogUI->UpdateVisuals(slot.Position(), line.DialogType == DialogType::SFX || line.DialogType == DialogType::Info);
  dialogUI->SetDarkBg(levelEvent->darkenedTutorial);
}

void DialogEventController::OnPointerClick() {
  if (++current < dialogItems.size()) return ShowCurrentDialogLine();
  isComplete = true;
}

}  // namespace

REGISTER_LEVEL_EVENT(DialogEvent, DialogEventController);
