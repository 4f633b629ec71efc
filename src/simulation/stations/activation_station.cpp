#include "simulation/stations/activation_station.h"

#include "engine/core/not_built.h"

bool ActivationStation::AssistantArrived(Ref<::Assistant> assistant) {
  NOT_BUILT();
  return {};
}

void ActivationStation::SetActivate(bool flag) { NOT_BUILT(); }

void ActivationStation::OnStart() { NOT_BUILT(); }

void ActivationStation::OnSwitched() { NOT_BUILT(); }

void ActivationStation::UpdateUnattended() { NOT_BUILT(); }
