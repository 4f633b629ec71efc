/*
 * Records one effect per station type in a map, then passes the change on to the stations of that
 * type. The map is changed first, and its answer decides whether any station is told.
 */
#include "simulation/stations/status_effect_service.h"

#include "app/g.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"

void StatusEffectService::ApplyEffect(Ref<IStatusEffect> statusEffect, StationType affectedStation) {
  // emplace keeps an existing entry, so a second effect for the type stops here.
  if (!activeStationEffects.emplace(affectedStation, statusEffect).second) return;
  // Walks a copy, so a station's reaction may change the list without upsetting the loop.
  for (const auto& station : std::vector(G::stationFactory->Stations)) {
    if (station->StationType() == affectedStation) station->ApplyStatusEffect(statusEffect);
  }
}

void StatusEffectService::RemoveEffect(Ref<IStatusEffect> statusEffect, StationType affectedStation) {
  if (activeStationEffects.erase(affectedStation) == 0) return;
  for (const auto& station : std::vector(G::stationFactory->Stations)) {
    if (station->StationType() == affectedStation) station->RemoveStatusEffect(statusEffect);
  }
}

Ref<IStatusEffect> StatusEffectService::StationHasStatusEffects(Ref<Station> station) const {
  return StationHasStatusEffects(station->StationType());
}

Ref<IStatusEffect> StatusEffectService::StationHasStatusEffects(StationType stationType) const {
  const auto found = activeStationEffects.find(stationType);
  return found != activeStationEffects.end() ? found->second : nullptr;
}
