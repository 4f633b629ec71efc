#include "presentation/hud/level_constraint_progress_ui.h"

#include "engine/core/not_built.h"

void LevelConstraintProgressUI::SetUp(const WinConstraints& winConstraint) { NOT_BUILT(); }

void LevelConstraintProgressUI::SetRequestsLost(int lostRequestCount, int lost) { NOT_BUILT(); }

void LevelConstraintProgressUI::RefreshRequestsLost() { NOT_BUILT(); }

void LevelConstraintProgressUI::RefreshCustomersLeft() { NOT_BUILT(); }

void LevelConstraintProgressUI::SetInvisible() { NOT_BUILT(); }

void LevelConstraintProgressUI::ShowRemaining(int remaining) { NOT_BUILT(); }
