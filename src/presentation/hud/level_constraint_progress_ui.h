// Counts how many more customers or requests may be lost.
#pragma once

#include "engine/scene/component.h"
#include "simulation/level/win_condition.h"

class Animator;
class Image;
class Text;

class LevelConstraintProgressUI : public Component {
 public:
  // Hides the widget for limits on discarded items or time spent.
  void SetUp(const WinConstraints& winConstraint);
  // The first number is the limit and the second the losses so far: 5 and 2 show 3.
  void SetRequestsLost(int lostRequestCount, int lost);
  void RefreshRequestsLost();
  void RefreshCustomersLeft();
  void SetInvisible();

  Ref<SceneObject> particleTarget, container;
  Ref<Animator> animator;
  Ref<Text> simpleProgressText;
  Ref<Image> icon;
  FIELDS(particleTarget, container, animator, simpleProgressText, icon)

 private:
  // Sets the text and the "Failed" flag together.
  void ShowRemaining(int remaining);
};
