#include "simulation/stations/station_info.h"

#include "engine/core/not_built.h"

bool InteractionStationInfo::IsBuff() const {
  NOT_BUILT();
  return {};
}

bool InteractionStationInfo::IsDebuff() const {
  NOT_BUILT();
  return {};
}
