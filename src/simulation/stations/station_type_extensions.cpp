#include "simulation/stations/station_type_extensions.h"

#include "engine/core/not_built.h"

std::string StationTypeExtensions::GetStationAssetName(StationType type, int stationLevel) {
  NOT_BUILT();
  return {};
}

bool StationTypeExtensions::IsItemStation(StationType type) {
  NOT_BUILT();
  return {};
}

bool StationTypeExtensions::IsInteractionStation(StationType type) {
  NOT_BUILT();
  return {};
}

bool StationTypeExtensions::IsGeneralLocation(StationType type) {
  NOT_BUILT();
  return {};
}

bool StationTypeExtensions::IsItemDispenserStation(StationType type) {
  NOT_BUILT();
  return {};
}

bool StationTypeExtensions::IsToolStation(StationType type) {
  NOT_BUILT();
  return {};
}
