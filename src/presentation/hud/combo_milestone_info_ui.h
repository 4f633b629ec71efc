// Shows how far the combo is from its next reward, and which that is.
#pragma once

#include "presentation/hud/combo_timer_widget.h"

class Text;
enum class ComboMilestoneRewardType : int32_t;

class ComboMilestoneInfoUI : public ComboTimerWidget {
 public:
  void Show(bool show) { rootVisuals->SetActive(show); }
  void OnLevelStarted() { rootTimer->SetActive(false); }
  void OnLevelCompleted();
  void SetIcon(ComboMilestoneRewardType rewardType, bool animate);
  void Refresh(int currentCombo, int targetCombo, bool animate, std::function<void()> onCompleted = {});
  void ShowTimer(int currentCombo, float duration);
  void HideTimer();

  Ref<SceneObject> particleTarget;  // Where the reward flies from.

 private:
  Ref<SceneObject> rootIcon;
  Ref<SceneObject> rootTimer;
  std::vector<Ref<SceneObject>> icons;  // By reward type.
  std::vector<Ref<SceneObject>> dots;
  std::vector<Ref<SceneObject>> fillDots;
  Ref<Text> txtCombo;
  Ref<Slider> sliderBar;
  Ref<Slider> sliderTimer;
  Vec3 punchScale{0.2f};
  FIELDS(rootIcon, rootTimer, icons, dots, fillDots, txtCombo, sliderBar, sliderTimer, particleTarget, punchScale)

  Tween tweenSliderBar;
  int lastCombo = 0;
};
