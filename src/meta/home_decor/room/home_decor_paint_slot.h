// A slot whose decoration is a paint on a surface of the room, such as a wall or the floor.
#pragma once

#include "meta/home_decor/room/home_decor_furniture_slot.h"

class HomeDecorPaintable;

class HomeDecorPaintSlot : public HomeDecorFurnitureSlot {
 public:
  void Setup(int inIndex, std::string inSlotCategory) override;
  bool IsOccupied() const override;
  bool IsPaintSlot() const override { return true; }

  Ref<HomeDecorPaintable> paintable;
  FIELDS(paintable)
};
