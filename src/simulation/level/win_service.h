// The rules of objectives and constraints, and the texts and icons that show them.
#pragma once

#include "simulation/level/win_condition.h"

class LevelProgress;

// What the offer after a near miss restores.
ENUM(GoalFixType, None, TimeReset, RestorePatience, DontLoseCustomers, ContinuePlay, ReturnAdditionalCustomers);

struct GoalFixData {
  GoalFixType type = GoalFixType::None;
  int32_t fixValue = 0;
};

class WinService {
 public:
  // --- Rules
  static bool IsWinCondition(WinType winType);
  static bool IsFailSafe(const WinCondition& winCondition);
  static int CalculateGoal(const WinCondition& winCondition, int64_t gemAmount, int64_t difficultyRating = 0);
  static bool CheckSuccess(const WinCondition& winCondition, const LevelProgress& levelProgress, int goal);
  static bool ConstraintMet(const WinConstraints& constraints, const LevelProgress& levelProgress);
  static GoalFixData GetGoalFixData(WinType winType);

  // --- Texts
  static std::string Goal(WinType winType);
  static std::string ShortGoal(WinType winType, int goal);
  static std::string ShortGoal(const WinConstraints& constraint);
  static std::string GoalDescription(WinType winType, int goal);
  static std::string GoalDescription(const WinConstraints& constraint);
  static std::string FailMessage(WinType winType, const std::optional<WinConstraints>& constraint);
  static std::string GetFixTitle(WinType winType);
  // What is still missing, for the offer to continue.
  static std::string GetDescription(const LevelProgress& progress);
  static std::string GetLocalizationWinConstraintValue(const WinConstraints& constraint, bool isInLevel);

  // --- Keys of tutorials and sprites
  static std::string GetTutorialKey(GoalFixType type);
  static std::string GetFixIconKey(WinType winType, bool isRV);
  static std::string GetIconKey(WinType winType);                 // Of a constraint.
  static std::string GetIconKey(WinType winType, int sagaMapId);  // Of an objective.
};
