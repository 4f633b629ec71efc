#include "simulation/stations/interaction_station.h"

#include "engine/core/not_built.h"

bool InteractionStation::AssistantArrived(Ref<::Assistant> assistant) {
  NOT_BUILT();
  return {};
}

void InteractionStation::ForceState(bool active) { NOT_BUILT(); }

void InteractionStation::HandleBuffState(bool active) { NOT_BUILT(); }

void InteractionStation::HandleDebuffState(bool active) { NOT_BUILT(); }

void InteractionStation::OnStart() { NOT_BUILT(); }

void InteractionStation::OnSwitched() { NOT_BUILT(); }

void InteractionStation::UpdateUnattended() { NOT_BUILT(); }

void InteractionStation::SetEffect(bool active) { NOT_BUILT(); }
