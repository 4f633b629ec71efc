// A tool station that makes no items.
#pragma once

#include "simulation/stations/appliance_station.h"

class DispenserStation : public ApplianceStation {
 public:
  bool IsAutoActivation = false;

 protected:
  void OnCreated() override;
};
