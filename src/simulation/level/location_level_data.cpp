/*
 * Registers LocationLevelData with the class registry under its base, Asset.
 */
#include "simulation/level/location_level_data.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(LocationLevelData, Asset);
