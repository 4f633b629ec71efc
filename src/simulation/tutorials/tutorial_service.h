// Chooses tutorials by their rules, plays their steps, and keeps their progress in the save record.
#pragma once

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "meta/saga/level_info_data.h"
#include "simulation/level/win_service.h"
#include "simulation/tutorials/tutorial_type.h"

class Customer;
class IEventController;
class TutorialActions;
enum class StationTaskType : int32_t;
enum class StationType : int32_t;

// A tutorial that is cancelled throws Cancelled. One that starts in a running level also ends with that level.
class TutorialService {
 public:
  // The lobby's pass: plays every tutorial that is due, in order. True when any ran.
  Task<bool> StartTutorial(CancellationToken token = {});
  // True when it was due, and has run to its end.
  Task<bool> TryStartSpecificTutorial(TutorialType type, CancellationToken token = {});
  Task<bool> TryStartPremiumManagerTutorial(int location, CancellationToken token = {});
  void TryStartTutorialCustomer(Ref<Customer> customer);
  bool CanShowNearMissTutorial(GoalFixType goalFixType) const;
  Task<> ShowNearMissTutorial(GoalFixType goalFixType, CancellationToken token = {});
  // Plays it whatever its rule says, and counts its steps.
  Task<int> ShowTutorial(Ref<TutorialActions> tutorialActions, CancellationToken token = {});

  bool IsRunning() const { return !ActiveTutorial.empty(); }
  // Releases whoever waits for IsRunning. The steps play on.
  void Reset() { ActiveTutorial.clear(); }
  bool IsChestTutorialActive() const;
  Ref<IEventController> ActiveEventController() const { return currEventController; }

  // Addresses count from 1, and the result from 0.
  static LevelInfoData GetLevelInfoFromTutorialAddress(const std::string& address);
  static StationTaskType GetDefaultTaskType(StationType stationType);
  // TutorialTypeCount for a customer without such a trait.
  static TutorialType GetCustomerTraitTutorialType(const std::string& customerName);

  std::string ActiveTutorial;

 private:
  Task<> PlayAsActive(Ref<TutorialActions> tutorialActions, CancellationToken token);

  Ref<IEventController> currEventController;
};
