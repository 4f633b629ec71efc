#include "simulation/level/location_sequence_data.h"

#include "engine/core/not_built.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(LocationSequenceData, Asset);

int32_t LocationSequenceData::GetLocationMax() const {
  NOT_BUILT();
  return {};
}
