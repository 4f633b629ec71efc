// The mini game stage's interface: the spot's question, three decorations to choose from, the confirm button, the
// progress through the spots, a word of praise after each, and a hand that reminds an idle player what to do.
#pragma once

#include "ui/hub/ui_view.h"

class Animator;
class CustomButton;
class Image;
class MiniGameStageManager;
class Slider;
class Text;

class MiniGameUIView : public UIView {
 public:
  static constexpr float REMINDER_HAND_IDLE_TIME = 15;

  void Setup();
  void RefreshProgressBar();
  void RefreshSelection();
  void OnSelectionButtonPressed(int index);
  void OnConfirmButtonPressed();
  void ShowReminderHandTutorial();
  void ShowReminderHandIdle();
  void HideReminderHandTutorial();
  void HideReminderHandIdle();
  void ResetReminderHandIdleTimer() { reminderHandIdleTimer = REMINDER_HAND_IDLE_TIME; }
  void SetTrigger(const std::string& trigger);
  int SelectedIndex() const { return currentSelectedIndex; }

  Ref<Text> titleText;
  Ref<Text> progressText;
  Ref<Slider> progressBar;
  std::vector<Ref<Animator>> selectionAnims;
  std::vector<Ref<CustomButton>> selectionButtons;
  std::vector<Ref<Image>> selectionImages;
  Ref<CustomButton> confirmButton;
  Ref<UIView> randomCommentary;
  Ref<Text> randomCommentaryText;
  Ref<SceneObject> reminderHandTapIcon;
  Ref<SceneObject> referenceReminderHandPosTutorial;
  Ref<SceneObject> referenceReminderHandPosIdle;
  OptionalRef<Animator> viewAnim;
  FIELDS(titleText, progressText, progressBar, selectionAnims, selectionButtons, selectionImages, confirmButton,
         randomCommentary, randomCommentaryText, reminderHandTapIcon, referenceReminderHandPosTutorial,
         referenceReminderHandPosIdle, viewAnim, stageManager)

 protected:
  void OnUpdate() override;

 private:
  Task<> IdleAnimation(CancellationToken token);
  bool HandShown() const { return reminderHandTapIcon->ActiveSelf(); }

  bool reminderTutorialActive = false;
  float reminderHandIdleTimer = REMINDER_HAND_IDLE_TIME;
  int currentStageIndex = 0;
  // The stage, which holds this window in turn: declared, so that destroying either breaks the pair.
  OptionalRef<MiniGameStageManager> stageManager;
  int currentSelectedIndex = -1;
  std::optional<CancellationSource> routineIdleAnimation;
};
