#include "simulation/stations/appliance_station.h"

#include "engine/core/not_built.h"

auto ApplianceStation::UpgradeInfo() const -> const StationUpgradeInfo& {
  NOT_BUILT();
  static const StationUpgradeInfo none{};
  return none;
}
