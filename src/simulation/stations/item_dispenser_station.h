// Hands out pet food or balloons. Once it is upgraded, pets and toddlers help themselves.
#pragma once

#include "simulation/stations/item_station.h"

class ItemDispenserStation : public ItemStation {
 public:
  std::vector<Ref<SceneObject>> autoInteractionTransforms;
  FIELDS(autoInteractionTransforms)

  bool IsAutoActivation = false;

  // Each call gives the next point, so that companions spread out.
  Ref<SceneObject> GetAvailableInteractionTransform();
  // A toddler takes a balloon.
  void GetDispenserItem();

 protected:
  void OnStart() override;

 private:
  size_t currSelectedIndex = 0;
};
