// One step of a finished room's show: the slot that it empties and fills again, and the pause before the next.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

class HomeDecorFurnitureSlot;

struct HomeDecorRoomCompletedAnimation {
  OptionalRef<HomeDecorFurnitureSlot> slot;
  bool playSFX = false;
  float waitDuration = 0.3f;
  FIELDS(slot, playSFX, waitDuration)

  void Prepare() const;
  void Animate() const;

 private:
  static Task<> Refill(Ref<HomeDecorFurnitureSlot> slot);
};
