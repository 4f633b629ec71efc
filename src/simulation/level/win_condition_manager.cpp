#include "simulation/level/win_condition_manager.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(WinConditionManager, Component);
