// Sits on the pick-up state of a customer's animator, and tells the customer that the pick-up has been shown.
#pragma once

#include "engine/motion/animator_controller.h"

class CustomerDragState : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator) override;
};
