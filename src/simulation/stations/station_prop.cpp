#include "simulation/stations/station_prop.h"

#include "engine/core/not_built.h"

void StationProp::LoadProp(bool unlocked, int level) { NOT_BUILT(); }

void StationProp::OnStart() { NOT_BUILT(); }
