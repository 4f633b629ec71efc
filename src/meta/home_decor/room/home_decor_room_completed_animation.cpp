/*
 * Empties a filled slot for show and fills it again with its placement animation. Prepare comes
 * first, and Animate starts Refill detached, so the caller isn't held up and sets the pace between
 * slots itself. Both pass over a slot that isn't occupied.
 */
#include "meta/home_decor/room/home_decor_room_completed_animation.h"

#include "app/g.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/room/home_decor_furniture.h"
#include "meta/home_decor/room/home_decor_paint_slot.h"
#include "meta/home_decor/room/home_decor_paintable.h"
#include "meta/home_decor/room/home_decor_room_manager.h"

namespace {

// No current room counts as skipped too, so a wait on this ends once the room is gone.
bool Skipped() {
  const auto room = G::homeDecorManager->currentRoomManager;
  return !room || room->skipRoomCompletedAnimation;
}

}  // namespace

// The slot looks empty for the show, but it keeps its furniture or paint and so still counts as filled.
void HomeDecorRoomCompletedAnimation::Prepare() const {
  if (!slot || !slot->IsOccupied()) return;
  if (!slot->spawnNothing) {
    if (const auto paint = Ref<HomeDecorFurnitureSlot>(slot).As<HomeDecorPaintSlot>()) {
      paint->paintable->ResetToDefault();
    } else if (slot->furnitureObj) {
      slot->furnitureObj->Owner()->SetLocalScale(Vec3(0));
    }
  }
  slot->OnUnOccupied();
  slot->SetActiveProps(false, false);
}

void HomeDecorRoomCompletedAnimation::Animate() const {
  if (slot) Detach(Refill(slot));
}

Task<> HomeDecorRoomCompletedAnimation::Refill(Ref<HomeDecorFurnitureSlot> slot) {
  if (!slot->IsOccupied()) co_return;
  slot->OnOccupied();
  if (slot->spawnNothing) {
    slot->SetActiveProps(true, true);
    co_return;
  }
  const auto skip = [] { return Skipped(); };
  if (const auto paint = Ref<HomeDecorFurnitureSlot>(slot).As<HomeDecorPaintSlot>()) {
    // Prepare left the default material on, so this apply makes the pair that the sweep runs
    // between: default to confirmed paint.
    paint->paintable->ApplyMaterial(paint->paintable->paintMaterial);
    co_await WhenAny({paint->paintable->AnimatePaint(), Until(skip)});
  } else if (slot->furnitureObj) {
    co_await WhenAny({slot->furnitureObj->AnimatePlacement(), Until(skip)});
  }
  // Checked again, because the slot may be destroyed during the wait.
  if (slot) slot->SetActiveProps(true, true);
}
