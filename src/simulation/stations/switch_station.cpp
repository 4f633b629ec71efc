#include "simulation/stations/switch_station.h"

#include "engine/core/not_built.h"

float SwitchStation::InteractRatio() const {
  NOT_BUILT();
  return {};
}

float SwitchStation::TimerRatio() const {
  NOT_BUILT();
  return {};
}

void SwitchStation::OnStart() { NOT_BUILT(); }

void SwitchStation::OnUpdate() { NOT_BUILT(); }

bool SwitchStation::HasTimerRunOut() const {
  NOT_BUILT();
  return {};
}
