#include "simulation/stations/dispenser_station.h"

#include "engine/core/not_built.h"

void DispenserStation::OnCreated() { NOT_BUILT(); }
