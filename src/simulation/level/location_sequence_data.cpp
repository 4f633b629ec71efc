#include "simulation/level/location_sequence_data.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(LocationSequenceData, Asset);
