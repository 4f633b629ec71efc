/*
 * Lets the player try the offered variants and confirm one, with the stage manager as the source
 * of progress, title and pictures. Setup takes that manager from the global game manager, fills
 * the view and binds the buttons. A press applies the variant to the stage at once and remembers
 * its index; a confirm hands the index over and goes back to -1, which means no choice. The
 * tutorial and the idle reminder share one hand object, and reminderTutorialActive tells which of
 * them owns it.
 */
#include "events/mini_game/mini_game_ui_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "events/mini_game/mini_game_manager.h"
#include "events/mini_game/mini_game_stage_manager.h"
#include "framework/util/ui_extensions.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(MiniGameUIView, UIView);

namespace {

constexpr float kBarSeconds = 0.5f;
constexpr float kIdleBeat = 1;

void Pick(const Ref<Animator>& animator, bool selected) {
  // The opposite trigger is cleared first, so that one still pending after a quick change of
  // choice cannot play over the new state.
  animator->ResetTrigger(selected ? "Unselect" : "Select");
  TrySetTrigger(animator, selected ? "Select" : "Unselect");
}

}  // namespace

void MiniGameUIView::Setup() {
  reminderTutorialActive = false;
  reminderHandIdleTimer = REMINDER_HAND_IDLE_TIME;
  currentStageIndex = G::miniGameManager->currentStageIndex;
  // Has to be set before the two refreshes below, which read progress, title and target from it.
  stageManager = G::miniGameManager->currentStageManager;
  RefreshSelection();
  RefreshProgressBar();
  randomCommentary->Owner()->SetActive(false);
  for (int i = 0; i < std::ssize(selectionButtons); ++i) {
    // Cleared first, so that a repeated Setup leaves one handler on each button.
    selectionButtons[i]->onClick.Clear();
    selectionButtons[i]->onClick.Add(this, [this, i] { OnSelectionButtonPressed(i); });
  }
  confirmButton->onClick.Clear();
  confirmButton->onClick.Add(this, &MiniGameUIView::OnConfirmButtonPressed);
}

void MiniGameUIView::RefreshProgressBar() {
  const int done = stageManager->CurrentProgress(), target = stageManager->TargetCount();
  progressText->SetText(fmt::format("{}/{}", done, target));
  // Ends a tween still running from an earlier refresh, so that two do not write the bar at once;
  // the new one starts from the value now shown.
  Tweens::Kill(progressBar);
  // A stage with no targets counts as full, which also avoids dividing by zero. Otherwise 3 of 4
  // gives 0.75; the casts keep the division from cutting that to 0.
  const float to = target == 0 ? 1.0f : static_cast<float>(done) / static_cast<float>(target);
  Detach(Tweens::Value(progressBar, progressBar->Value(), to, kBarSeconds, [bar = progressBar](float value) {
    if (bar) bar->SetValue(value);
  }));
}

void MiniGameUIView::RefreshSelection() {
  for (int v = 0; v < MiniGameManager::SELECTION_COUNT && v < std::ssize(selectionImages); ++v) {
    // The picture depends on the progress as well as on the variant, so this has to run again when
    // the progress moves on.
    selectionImages[v]->sprite =
        G::asset->GetSprite(fmt::format(MiniGameStageManager::assetFormat, stageManager->CurrentProgress(), v));
    if (v < std::ssize(selectionAnims)) Pick(selectionAnims[v], false);
  }
  titleText->SetText(stageManager->GetCurrentTitleCopy());
  // Stops the earlier loop before its source is replaced, so that two loops never drive the same
  // animators.
  if (routineIdleAnimation) routineIdleAnimation->Cancel();
  Detach(IdleAnimation(routineIdleAnimation.emplace().Token()));
}

// The variants take turns to bounce until one is chosen.
Task<> MiniGameUIView::IdleAnimation(CancellationToken token) {
  const Ref<MiniGameUIView> self(this);
  co_await Delay(kIdleBeat, token);
  // With three animators the turns go 0, 1, 2, 0. The view may die or a choice may be made during
  // a wait, so both are checked after each beat. A choice ends the loop for good; the next
  // RefreshSelection starts another.
  for (int bouncing = 0; self->IsAlive() && currentSelectedIndex == -1 && !selectionAnims.empty();) {
    for (int i = 0; i < std::ssize(selectionAnims); ++i)
      TrySetTrigger(selectionAnims[i], i == bouncing ? "Bounce" : "Idle");
    bouncing = (bouncing + 1) % static_cast<int>(selectionAnims.size());
    co_await Delay(kIdleBeat, token);
  }
}

void MiniGameUIView::OnSelectionButtonPressed(int index) {
  if (index == currentSelectedIndex) return;
  stageManager->ApplySelection(index);
  // On the first choice the old index is -1, and there is nothing to unselect.
  if (currentSelectedIndex >= 0 && currentSelectedIndex < std::ssize(selectionAnims)) {
    Pick(selectionAnims[currentSelectedIndex], false);
  }
  currentSelectedIndex = index;
  if (index < std::ssize(selectionAnims)) Pick(selectionAnims[index], true);
  ResetReminderHandIdleTimer();
  // Comes before the idle call: it clears the tutorial flag and takes down a visible hand of
  // either kind.
  HideReminderHandTutorial();
  HideReminderHandIdle();
}

void MiniGameUIView::OnConfirmButtonPressed() {
  if (currentSelectedIndex == -1) return;
  // The index is back at -1 before the stage is told, so a RefreshSelection made during that call
  // can start the idle bounce again.
  const int selected = std::exchange(currentSelectedIndex, -1);
  stageManager->ConfirmSelection(selected);
  ResetReminderHandIdleTimer();
  HideReminderHandIdle();
}

// Once per idle spell: the timer stays at zero until a choice or a confirm sets it again.
void MiniGameUIView::OnUpdate() {
  // The countdown stands still, rather than starting over, during the entry sequence, the tutorial
  // or while the hand is visible.
  if (!stageManager || stageManager->IsShowingEntrySequence() || reminderTutorialActive || HandShown()) return;
  if (reminderHandIdleTimer <= 0) return;
  reminderHandIdleTimer -= Frame::DeltaTime();
  if (reminderHandIdleTimer > 0) return;
  reminderHandIdleTimer = 0;
  ShowReminderHandIdle();
}

void MiniGameUIView::ShowReminderHandTutorial() {
  reminderTutorialActive = true;
  reminderHandTapIcon->SetPosition(referenceReminderHandPosTutorial->Position());
  reminderHandTapIcon->SetActive(true);
}

void MiniGameUIView::ShowReminderHandIdle() {
  if (reminderTutorialActive || HandShown()) return;
  reminderHandTapIcon->SetPosition(referenceReminderHandPosIdle->Position());
  reminderHandTapIcon->SetActive(true);
}

void MiniGameUIView::HideReminderHandTutorial() {
  if (!HandShown()) return;
  reminderTutorialActive = false;
  reminderHandTapIcon->SetActive(false);
}

void MiniGameUIView::HideReminderHandIdle() {
  if (HandShown() && !reminderTutorialActive) reminderHandTapIcon->SetActive(false);
}

void MiniGameUIView::SetTrigger(const std::string& trigger) {
  if (viewAnim) TrySetTrigger(viewAnim, trigger);
}
