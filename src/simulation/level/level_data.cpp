/*
 * Registers LevelData with the class registry, as an Asset.
 */
#include "simulation/level/level_data.h"

#include "engine/core/class_registry.h"
#include "simulation/level_events/level_event.h"
#include "simulation/staff/assistant_info.h"

REGISTER_CLASS(LevelData, Asset);
