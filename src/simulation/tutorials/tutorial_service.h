// Chooses and plays tutorials.
#pragma once

#include "engine/core/task.h"
#include "simulation/tutorials/tutorial_type.h"

class TutorialService {
 public:
  void Reset() { NOT_BUILT(); }
  bool IsRunning() const {
    NOT_BUILT();
    return {};
  }
  Task<> TryStartSpecificTutorial(TutorialType type, CancellationToken token = {}) {
    NOT_BUILT();
    return {};
  }
  std::string ActiveTutorial;
};
