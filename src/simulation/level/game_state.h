// The mutable state of the running level. It is reset between levels, never replaced.
#pragma once

#include "simulation/level/time_state.h"
#include "simulation/staff/inventory_state.h"

class Customer;

// Flags that tutorial events set.
struct TutorialState {
  Ref<Customer> LatestLike;            // Who gave the latest like.
  bool ShowingFloatingFinger = false;  // Nobody loses patience while a tutorial hand points.
  bool FreezePatience = false;
  bool FreezeTimer = false;  // Stops the level clock and the combo timer.
};

class GameState {
 public:
  InventoryState Inventory;
  ::TimeState TimeState;
  ::TutorialState TutorialState;
};
