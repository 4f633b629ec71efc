// A station that lays a status effect on another type: a buff to switch on, or a debuff to hold off, as a heater does.
#pragma once

#include "simulation/stations/switch_station.h"

class InteractionStation : public SwitchStation {
 public:
  bool NeedsAssistant = false;

  Ref<IInteractionStationInfo> Station() const { return Info().As<IInteractionStationInfo>(); }
  bool AssistantInteracting() const override { return Assistant && NeedsAssistant; }
  bool AssistantArrived(Ref<::Assistant> assistant) override;
  void SetFunctionState(bool stop) { StopFunction = stop; }
  // Puts the effect on or takes it off, as if it had just come about.
  void ForceState(bool active);
  void HandleBuffState(bool active);
  void HandleDebuffState(bool active);

 protected:
  void OnStart() override;
  void OnSwitched() override;
  void UpdateUnattended() override;

 private:
  // The effect turns against the player, until an assistant comes.
  void Lapse();
  void SetEffect(bool active);
};
