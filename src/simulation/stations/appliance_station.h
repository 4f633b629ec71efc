// A station that seats nobody, so its upgrades belong to no treatment: counters, heaters and tools.
#pragma once

#include "meta/upgrades/station_upgrade_info.h"
#include "simulation/stations/station.h"

class ApplianceStation : public Station {
 public:
  ::StationType stationType{};
  FIELDS(stationType)

  ::StationType StationType() const override { return stationType; }
  // Read once, and kept for the level.
  const StationUpgradeInfo& UpgradeInfo() const;

 private:
  mutable std::optional<StationUpgradeInfo> upgradeInfo;
};
