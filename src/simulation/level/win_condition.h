// A level's objective, and the constraints that must hold while it is played.
#pragma once

#include "engine/core/fields.h"

// Objectives lie below the marker, constraints above it.
ENUM(WinType, Tips = 1, Money, DynamicMoney = 4, Happiness = 8, Customers = 16, Likes = 32,
     WinTypeConditionConstraintMarker = 65536, CustomersLeft = 131072, ItemDiscard = 262144, LostRequest = 524288,
     TimeSpent = 1048576);

// A goal that replaces the others for players who hold many gems.
struct GemGoals {
  bool any = false;
  int32_t gemsFrom = 0;
  int32_t goal = 0;
  FIELDS(any, gemsFrom, goal)
};

struct WinCondition {
  WinType winType{};
  int32_t goal = 0;
  int32_t goalA = 0;  // Used instead in the level-target experiment.
  GemGoals dynamicGoal;
  int32_t pityLevel = 0;  // Attempts from which pityMultiplier applies; 0 for never.
  float pityMultiplier = 0;
  int32_t value = 0;  // The patience that a served customer must exceed to count.
  bool failSafe = false;
  FIELDS(winType, goal, goalA, dynamicGoal, pityLevel, pityMultiplier, value, failSafe)
};

struct WinConstraints {
  WinType winType{};
  int32_t value = 0;
  FIELDS(winType, value)
};
