// The cleaner's home. Until it is upgraded there is no cleaner, and the heroine mops.
#pragma once

#include "simulation/stations/appliance_station.h"

class DirtCleanerStation : public ApplianceStation {
 public:
  Ref<Assistant> dirtCleanerTemplate;
  OptionalRef<Assistant> dirtCleaner;
  FIELDS(dirtCleanerTemplate, dirtCleaner)

 protected:
  void OnCreated() override;
};
