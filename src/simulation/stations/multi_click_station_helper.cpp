#include "simulation/stations/multi_click_station_helper.h"

#include "engine/core/not_built.h"

void MultiClickStationHelper::CheckMultiStations() { NOT_BUILT(); }

void MultiClickStationHelper::OnCreated() { NOT_BUILT(); }

void MultiClickStationHelper::OnDestroyed() { NOT_BUILT(); }
