// The bar that shows how near the level's objective is.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "simulation/level/win_condition.h"

class Animator;
class Image;
class Text;

class LevelObjectiveProgressUI : public Component {
 public:
  WinCondition winCondition;
  int32_t CurrentValue = 0;  // As shown, which trails the tally while the bar moves.

  void SetUp(const WinCondition& condition, int goal, int sagaMapId);
  void UpdateAmount(int amount);
  void UpdateVisualBar();
  int64_t MaxValue() const;
  float GetInitialProgress(int value) const;
  Ref<SceneObject> IconImageTransform() const;

  Ref<SceneObject> particleTarget;
  Ref<Text> levelProgressLocalize;
  Ref<Image> progressBarImage, iconImage;
  Ref<Animator> animator;
  FIELDS(particleTarget, levelProgressLocalize, progressBarImage, iconImage, animator)

 private:
  void AnimateProgress(int from, int to, float duration);
  void ShowValue(float value);

  std::array<int, 3> starGoals{};
  bool ready = false;
  Tween progress;
};
