// Keeps the one buff or debuff that each type of station may be under, and tells the stations when it changes.
#pragma once

#include <map>

#include "simulation/stations/station_type.h"
#include "simulation/stations/status_effect.h"

class Station;

class StatusEffectService {
 public:
  // Ignored while the type is under another effect.
  void ApplyEffect(Ref<IStatusEffect> statusEffect, StationType affectedStation);
  void RemoveEffect(Ref<IStatusEffect> statusEffect, StationType affectedStation);
  // The effect, or null.
  Ref<IStatusEffect> StationHasStatusEffects(Ref<Station> station) const;
  Ref<IStatusEffect> StationHasStatusEffects(StationType stationType) const;
  // At the start of a level: the next spa may have no heater to lift a freeze with.
  void Reset() { activeStationEffects.clear(); }

 private:
  std::map<StationType, Ref<IStatusEffect>> activeStationEffects;
};
