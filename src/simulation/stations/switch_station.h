// A station that an assistant switches, and that stays switched for a while.
#pragma once

#include "simulation/stations/appliance_station.h"

class SwitchStation : public ApplianceStation {
 public:
  OptionalRef<::Assistant> Assistant;
  FIELDS(Assistant)

  float StationProgress = 0;  // Seconds that the assistant has worked.
  bool StopFunction = false;  // Freezes it as it is.

  float InteractRatio() const;
  float TimerRatio() const;
  virtual bool AssistantInteracting() const = 0;
  virtual bool AssistantArrived(Ref<::Assistant> assistant) = 0;
  void OnGameStarted() override { canStart = true; }

 protected:
  static constexpr float kTimerOff = -1;

  void OnStart() override;
  void OnUpdate() override;
  virtual void OnSwitched() = 0;
  // Each frame without an assistant.
  virtual void UpdateUnattended() = 0;
  bool HasTimerRunOut() const;

  float timerStartTime = 0;  // On the level's clock.

 private:
  bool canStart = false;
  float activeDuration = 0;
  float interactionDuration = 0;
};
