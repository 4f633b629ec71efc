/*
 * Keeps one tween as the combo's countdown: Drain starts it, KillTimer completes it along with its
 * callback, and each update pauses or resumes it.
 */
#include "presentation/hud/combo_timer_widget.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/motion/ease.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "simulation/level/game_state.h"
#include "simulation/tutorials/tutorial_service.h"

REGISTER_CLASS(ComboTimerWidget, Component);

void ComboTimerWidget::SetPause(bool paused) {
  if (!tweenComboBreakTimer) return;
  statePaused = paused;
  if (paused) {
    tweenComboBreakTimer.Pause();
  } else {
    tweenComboBreakTimer.Play();
  }
}

void ComboTimerWidget::OnUpdate() {
  if (!tweenComboBreakTimer) return;
  // The tutorial's freeze is applied again on each update. A paused game starts no pause here, but
  // holds back the resume.
  if (G::tutorialService->IsRunning() && G::gameState->TutorialState.FreezeTimer) {
    SetPause(true);
  } else if (statePaused && !G::gameState->TimeState.GamePaused) {
    SetPause(false);
  }
}

void ComboTimerWidget::Drain(Ref<Slider> bar, float seconds, Ref<SceneObject> shown) {
  bar->SetValue(1);
  // Linear easing keeps the bar equal to the share of time left: 3 seconds into 10 it stands at
  // 0.7.
  tweenComboBreakTimer = Tweens::Value(this, 1, 0, seconds, [bar](float value) { bar->SetValue(value); })
                             .SetEase(Ease::Linear)
                             .OnComplete([shown] { shown->SetActive(false); });
}

void ComboTimerWidget::Punch(Ref<SceneObject> object, Vec3 punch, int vibrato) {
  constexpr float kSeconds = 0.3f;
  // Sets the scale back to exactly 1, so punched objects need 1 as their resting scale.
  Tweens::PunchScale(object, punch, kSeconds, vibrato).OnComplete([object] { object->SetLocalScale(Vec3(1)); });
}
