// The bin, where the heroine empties her hands.
#pragma once

#include "simulation/stations/station.h"

class ParticleSystem;

class GarbageBinStation : public Station {
 public:
  Ref<SceneObject> trashVFXPosition;
  Ref<ParticleSystem> trashDyeVFX;
  Ref<ParticleSystem> trashSmoothieVFX;
  OptionalRef<ParticleSystem> trashVFX;
  ItemType dyeItemType{};
  ItemType smoothieItemType{};
  FIELDS(trashVFXPosition, trashDyeVFX, trashSmoothieVFX, trashVFX, dyeItemType, smoothieItemType)

  ::StationType StationType() const override { return ::StationType::TrashCan; }
  // Plays one effect if the list holds just one of the two item types, both in turn if it holds
  // both, and none otherwise.
  void PlayTrashItemVFX(const std::vector<ItemType>& items);
  void PauseGame(bool paused);

 private:
  void Play(Ref<ParticleSystem> effect);
  Routine PlayDyeAfterSmoothie();

  // Set by Play to the latest effect, and null until the first one starts.
  Ref<ParticleSystem> activeParticleSystem;
};
