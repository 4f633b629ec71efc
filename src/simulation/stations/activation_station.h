// A tool that runs for a while once switched on, such as the perfume. Upgraded, it runs by itself.
#pragma once

#include "simulation/stations/switch_station.h"

class ActivationStation : public SwitchStation {
 public:
  OptionalRef<SceneObject> rootActiveParticle;
  OptionalRef<SceneObject> rootAutoParticle;
  FIELDS(rootActiveParticle, rootAutoParticle)

  bool IsActivating = false;

  Ref<IActivationStationInfo> Station() const { return Info().As<IActivationStationInfo>(); }
  bool IsActive() const { return timerStartTime > 0; }
  bool IsAutoActivation() const { return isAutoActivation; }
  bool AssistantInteracting() const override { return bool(Assistant); }
  bool AssistantArrived(Ref<::Assistant> assistant) override;
  void SetActivate(bool flag);

 protected:
  void OnStart() override;
  void OnSwitched() override;
  void UpdateUnattended() override;

 private:
  bool isAutoActivation = false;
  bool isActivated = false;
  bool holdAutoActivate = false;      // An automatic run is under way.
  float autoActivationDelayTime = 1;  // Before the first one only.
};
