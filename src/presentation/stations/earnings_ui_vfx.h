// The shower of coins at the register.
#pragma once

#include "engine/scene/component.h"

class CustomerStation;
class ParticleSystem;

class EarningsUIVFX : public Component {
 public:
  void PauseGame(bool paused);
  void OnAssistanceEnded(Ref<CustomerStation> objStation);

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<SceneObject> particleParent;
  Ref<ParticleSystem> vfxParticleSystem;
  // Looked up again in OnStart, which replaces any bound value. While it is empty the effect is
  // neither placed nor paused.
  OptionalRef<CustomerStation> customerStation;
  FIELDS(particleParent, vfxParticleSystem, customerStation)
};
