// One tutorial, as a list of level events.
#pragma once

#include "simulation/level_events/level_event.h"
#include "simulation/tutorials/tutorial_type.h"

class TutorialActions : public Asset {
 public:
  TutorialType type{};             // Its saved entry, which the variants of an experiment share.
  std::string tutorial;            // The name by which its start rule is found.
  bool multipleSurfacing = false;  // The lobby plays it whenever its rule holds, seen or not.
  std::vector<Ref<LevelEvent>> events;
  bool repeatUntilFinished = false;  // Else having started once is enough.
  FIELDS(type, tutorial, multipleSurfacing, events, repeatUntilFinished)
};
