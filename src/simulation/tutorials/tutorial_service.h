// Chooses and plays tutorials.
#pragma once

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "simulation/level/win_service.h"
#include "simulation/tutorials/tutorial_type.h"

class IEventController;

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
  Ref<IEventController> currEventController;
  Task<bool> TryStartPremiumManagerTutorial(int location, CancellationToken token) {
    NOT_BUILT();
    return {};
  }
  void TryStartTutorialCustomer(Ref<class Customer> customer) { NOT_BUILT(); }
  bool CanShowNearMissTutorial(GoalFixType goalFixType) const {
    NOT_BUILT();
    return {};
  }
  Task<> ShowNearMissTutorial(GoalFixType goalFixType, CancellationToken token) {
    NOT_BUILT();
    return {};
  }
};
