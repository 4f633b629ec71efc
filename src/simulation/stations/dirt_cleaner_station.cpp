#include "simulation/stations/dirt_cleaner_station.h"

#include "engine/core/not_built.h"

void DirtCleanerStation::OnCreated() { NOT_BUILT(); }
