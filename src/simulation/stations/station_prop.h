// A decoration that follows a station's upgrades.
#pragma once

#include "engine/scene/component.h"
#include "simulation/stations/station_type.h"

class StationProp : public Component {
 public:
  StationType station{};
  int32_t minCount = 0;  // The lowest look that has a prop.
  int32_t groupId = -1;  // The upgrade group that it belongs to, if any.
  std::string propAddressableKey;
  bool defaultProp = false;  // Shown even while the station is locked.
  OptionalRef<SceneObject> CurrentProp;
  FIELDS(station, minCount, groupId, propAddressableKey, defaultProp, CurrentProp)

  void LoadProp(bool unlocked, int level);

 protected:
  void OnStart() override;
};
