/*
 * Adds up an assistant's working time until the switch is done, and otherwise hands the frame to
 * UpdateUnattended. OnStart sets the durations that the ratios and the timer check use.
 */
#include "simulation/stations/switch_station.h"

#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "simulation/staff/assistant.h"
#include "simulation/stations/level_conditions.h"

REGISTER_CLASS(SwitchStation, ApplianceStation);

// Two seconds of eight give 0.25; a duration of zero counts as complete.
float SwitchStation::InteractRatio() const {
  return interactionDuration > 0 ? StationProgress / interactionDuration : 1;
}

float SwitchStation::TimerRatio() const {
  return activeDuration > 0 ? (LevelConditions::Time() - timerStartTime) / activeDuration : 1;
}

void SwitchStation::OnStart() {
  activeDuration = LevelConditions::AdjustedDuration(UpgradeInfo().Duration);
  interactionDuration =
      LevelConditions::AdjustedDuration(UpgradeInfo().AssistanceEndDuration) * LevelConditions::StationDebuff();
}

void SwitchStation::OnUpdate() {
  if (LevelConditions::IsPaused() || !canStart || StopFunction) return;
  if (!Assistant) return UpdateUnattended();
  StationProgress += Frame::DeltaTime();
  if (StationProgress < interactionDuration) return;
  // Cleared first, so OnSwitched already finds the station unattended.
  Assistant = nullptr;
  OnSwitched();
}

bool SwitchStation::HasTimerRunOut() const {
  // A negative start, such as kTimerOff, never runs out.
  return timerStartTime >= 0 && LevelConditions::Time() >= timerStartTime + activeDuration;
}
