// Sorts station types into kinds, and names their templates.
#pragma once

#include "simulation/stations/station_type.h"

namespace StationTypeExtensions {

// Throws std::out_of_range for a type that has no template.
std::string GetStationAssetName(StationType type, int stationLevel);
// The tool stations do not count, though two of them hand out items.
bool IsItemStation(StationType type);
bool IsInteractionStation(StationType type);
bool IsGeneralLocation(StationType type);
bool IsItemDispenserStation(StationType type);
// The perfume, the cleaner and the two dispensers, which answer customer traits.
bool IsToolStation(StationType type);

}  // namespace StationTypeExtensions
