// What the two combo widgets share: a bar that drains until the combo breaks, and holds while the game does.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class Slider;

class ComboTimerWidget : public Component {
 public:
  void SetPause(bool paused);

 protected:
  void OnUpdate() override;
  // `shown` is hidden when the bar is empty.
  void Drain(Ref<Slider> bar, float seconds, Ref<SceneObject> shown);
  void KillTimer() { std::exchange(tweenComboBreakTimer, {}).Complete(); }
  static void Punch(Ref<SceneObject> object, Vec3 punch, int vibrato);

  Ref<SceneObject> rootVisuals;
  FIELDS(rootVisuals)

 private:
  Tween tweenComboBreakTimer;
  bool statePaused = false;
};
