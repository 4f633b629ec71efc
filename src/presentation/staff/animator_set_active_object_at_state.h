// Shows or hides a child of the animated object when its state is entered.
#pragma once

#include "engine/motion/animator_controller.h"

class AnimatorSetActiveObjectAtState : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator) override;

  std::string objectName;
  bool active = false;
  FIELDS(objectName, active)
};
