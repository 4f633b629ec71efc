#include "meta/home_decor/room/home_decor_paint_slot.h"

#include "engine/core/class_registry.h"
#include "meta/home_decor/room/home_decor_paintable.h"

REGISTER_CLASS(HomeDecorPaintSlot, HomeDecorFurnitureSlot);

void HomeDecorPaintSlot::Setup(int inIndex, std::string inSlotCategory) {
  paintable->Setup(this);
  HomeDecorFurnitureSlot::Setup(inIndex, std::move(inSlotCategory));
}

// A previewed paint counts, so that cancelling it can tell the slot was filled only for show.
bool HomeDecorPaintSlot::IsOccupied() const {
  return bool(paintable->paintMaterial) || !paintable->materialId.empty() || spawnNothingIsOccupied;
}
