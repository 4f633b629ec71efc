// Station infos made in code. Unlike the design assets they have no defaults: every value starts at zero.
#pragma once

#include "simulation/stations/station_settings.h"

class NewBaseStationInfo : public Object, public StationSettings {
 public:
  std::string StationName;

 protected:
  NewBaseStationInfo() = default;
};

class NewCustomerStationInfo : public NewBaseStationInfo, public CustomerStationSettings {};
class NewItemStationInfo : public NewBaseStationInfo, public ItemStationSettings {};
class NewWaitingStationInfo : public NewBaseStationInfo, public WaitingStationSettings {};
class NewActivationStationInfo : public NewBaseStationInfo, public ActivationStationSettings {};
class NewGarbageBinStationInfo : public NewBaseStationInfo {};
