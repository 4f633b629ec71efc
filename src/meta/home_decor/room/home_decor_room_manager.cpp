/*
 * Turns saved decorations into visible furniture and paint, and keeps the slots, their icons and
 * the camera in step with them. Setup has to run first: it loads slotDB, whose indexes match those
 * of slots, and records the camera's resting pose. SpawnFurniture and Repaint show a choice; the
 * ApplySelected methods then record it with the manager, or the Revert methods go back to what the
 * manager has recorded. RefreshSlots works out from the occupied slots which others are open. The
 * coroutines take their data by value, since they can outlive the call that starts them.
 */
#include "meta/home_decor/room/home_decor_room_manager.h"

#include "app/g.h"
#include "app/parameter.h"
#include "assets/asset_manager.h"
#include "data/db/db_service.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "framework/audio/audio_player.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/home_decor/room/home_decor_furniture.h"
#include "meta/home_decor/room/home_decor_paint_slot.h"
#include "meta/home_decor/room/home_decor_paintable.h"
#include "presentation/scene/auto_camera_placer.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(HomeDecorRoomManager, Component);

namespace {

constexpr float kAtRest = 0.1f;
// Seconds at the start of the show in which a skip ends it before any slot is emptied.
constexpr float kFirstSkipWindow = 0.7f;
constexpr float kPitchStep = 0.1f;

Ref<HomeDecorPaintSlot> AsPaint(const Ref<HomeDecorFurnitureSlot>& slot) {
  return slot ? slot.As<HomeDecorPaintSlot>() : nullptr;
}

Ref<HomeDecorRoomView> View() { return G::homeDecorManager->homeDecorRoomView; }

}  // namespace

// The bound is slots and not slotCount, so a slot that Setup switched off for want of a design row
// is still returned. A caller that goes on to read slotDB has to check slotCount as well.
Ref<HomeDecorFurnitureSlot> HomeDecorRoomManager::SlotAt(int slotIndex) const {
  return slotIndex >= 0 && slotIndex < static_cast<int>(slots.size()) ? slots[slotIndex] : nullptr;
}

void HomeDecorRoomManager::Setup() {
  HomeDecorManager& manager = *G::homeDecorManager;
  houseInfoData = manager.currentOpenedRoom;
  if (G::mainCamera) {
    camera = G::mainCamera->Owner()->GetComponent<AutoCameraPlacer>();
    // ResetCameraPosition returns to this pose, so Setup has to run while the camera is at rest.
    cameraDefaultPos = G::mainCamera->Owner()->Position();
    cameraDefaultRot = ToEuler(G::mainCamera->Owner()->Rotation());
    cameraDefaultFoV = G::mainCamera->fieldOfView;
  }
  occupiedSlotIndexes.clear();
  slotDB = G::dbService->GetRoomProgressionDBList(houseInfoData.houseIndex, houseInfoData.roomIndex);
  // Only slots with a design row are used: 8 slots and 6 rows give 6, and slots 6 and 7 are
  // switched off below. With more rows than slots, the extra rows are ignored.
  slotCount = static_cast<int>(std::min(slotDB.size(), slots.size()));
  for (int i = slotCount; i < static_cast<int>(slots.size()); ++i) {
    if (slots[i]) slots[i]->Owner()->SetActive(false);
  }
  const auto view = View();
  for (int i = 0; i < slotCount; ++i) {
    // Has to come before the saved decorations are put in, because a paint slot's Setup clears the
    // paint it holds.
    slots[i]->Setup(i, slotDB[i].slotCategory);
    if (view) view->RegisterSlotView(slots[i], i, slotDB[i].isMandatory);
  }
  for (const AppliedDecorationData& decoration : manager.GetAppliedDecorations(houseInfoData, false)) {
    if (decoration.slotIndex >= slotCount) {
      manager.RemoveAppliedDecorationData(decoration);
      continue;
    }
    // A design table that lost the row leaves the slot empty and the save as it was, so the row can come back.
    const auto row = G::dbService->GetFurnitureDB(decoration.furnitureIndex);
    if (!row) {
      Log::Warning("The room's saved furniture {} has no design row", decoration.furnitureIndex);
      continue;
    }
    if (row->isPaint) {
      // The last argument marks the saved paint as confirmed, so RevertPaint can come back to it.
      Detach(Repaint(decoration, false, true));
    } else {
      Detach(SpawnFurniture(decoration, false));
    }
  }
  RefreshSlots();
}

void HomeDecorRoomManager::RefreshSlots() {
  const auto view = View();
  if (view) view->handTapReminderTargetSlotView = nullptr;
  // Finished for all slots before the next loop, because a slot may require one with a higher
  // index. This pass only adds indexes; Setup empties the list.
  for (int i = 0; i < slotCount; ++i) {
    if (slots[i]->IsOccupied() && std::ranges::find(occupiedSlotIndexes, i) == occupiedSlotIndexes.end()) {
      occupiedSlotIndexes.push_back(i);
    }
  }
  for (int i = 0; i < slotCount; ++i) {
    const Ref<HomeDecorFurnitureSlot> slot = slots[i];
    bool shown = false;
    bool active = true;
    // An occupied slot stays active whatever its requirements, and its icon shows only for new
    // furniture. An empty one is shown or hidden together with its icon.
    if (slot->IsOccupied()) {
      shown = G::homeDecorManager->SlotHasNewApplicableFurniture(slotDB[i].slotCategory);
    } else {
      // With requirements 0 and 4, the slot opens once both are in occupiedSlotIndexes. An empty
      // list passes at once, so a slot without requirements is open from the start.
      const bool unlocked = std::ranges::all_of(slotDB[i].requirements, [&](int required) {
        return std::ranges::find(occupiedSlotIndexes, required) != occupiedSlotIndexes.end();
      });
      shown = active = unlocked;
    }
    if (view) Detach(view->SetActiveSlotIcon(i, shown, false));
    slot->Owner()->SetActive(active);
  }
  if (view) view->RefreshSlotNotifications();
}

Task<> HomeDecorRoomManager::SpawnFurniture(AppliedDecorationData data, bool shouldAnimate) {
  const Ref<HomeDecorFurnitureSlot> slot = SlotAt(data.slotIndex);
  const auto row = G::dbService->GetFurnitureDB(data.furnitureIndex);
  if (!slot || !row) co_return;
  // Choosing the piece that already stands here neither respawns it nor replays its animation.
  if (slot->furnitureObj && slot->furnitureObj->GetFurnitureId() == row->furnitureId) co_return;
  if (slot->spawnNothing) {
    slot->spawnNothingIsOccupied = true;
    slot->OnOccupied();
  } else {
    if (slot->furnitureObj) slot->furnitureObj->DeSpawn();
    slot->furnitureObj = nullptr;
    const auto furniture = G::asset->GetCloneHomeDecorPrefab<HomeDecorFurniture>(
        AssetPrefabType::HomeDecorFurniture, row->furnitureId, slot->Owner(), row->bundleIndex);
    if (furniture) {
      furniture->Owner()->SetLocalPosition(Vec3(0));
      furniture->Owner()->SetLocalEuler(Vec3(0));
      furniture->Setup(slot);
      slot->furnitureObj = furniture;
      slot->OnOccupied();
      if (shouldAnimate) co_await furniture->AnimateSelect();
    }
  }
  if (slot) slot->SetActiveProps(true, shouldAnimate);
}

Task<> HomeDecorRoomManager::Repaint(AppliedDecorationData data, bool shouldAnimate, bool firstSetup) {
  const auto slot = AsPaint(SlotAt(data.slotIndex));
  const auto row = G::dbService->GetFurnitureDB(data.furnitureIndex);
  if (!slot || !row) co_return;
  const Ref<HomeDecorPaintable> paintable = slot->paintable;
  if (paintable->materialId == row->furnitureId) co_return;
  const auto material = G::asset->GetHomeDecorPaintMaterial(row->furnitureId, row->bundleIndex);
  paintable->ApplyMaterial(material);
  // Marks the paint as shown, not as confirmed: for a preview, paintMaterial stays as it was until
  // ConfirmMaterial, and RevertPaint relies on that difference.
  paintable->materialId = row->furnitureId;
  if (firstSetup) paintable->paintMaterial = material;
  slot->OnOccupied();
  if (shouldAnimate) {
    Detach(paintable->AnimatePaint());
    // The props start while the paint still sweeps: with a duration of 1.5 seconds they come in
    // after 0.5.
    co_await Delay(paintable->animationDuration / 3, DestroyToken());
  }
  slot->SetActiveProps(true, shouldAnimate);
}

Task<> HomeDecorRoomManager::ApplySelectedFurniture(AppliedDecorationData data, bool firstInstall) {
  const Ref<HomeDecorFurnitureSlot> slot = SlotAt(data.slotIndex);
  if (!slot || data.slotIndex >= slotCount) co_return;
  const Ref<HomeDecorFurniture> furniture = slot->furnitureObj;
  // A copy, since the text is read again after the placement has played, and slotDB may have been
  // refilled by then.
  const HomeDecorRoomProgressionSetting row = slotDB[data.slotIndex];
  // The room's completion waits for this flag before its cut-in, so it is set before the placement can finish the
  // room, and dropped at once when no dialog is to follow after all.
  const bool showFeedback = firstInstall && !row.feedbackDialogCopy.empty();
  const bool dialogFollows = showFeedback && (furniture || slot->spawnNothing);
  if (const auto view = View()) view->isShowDialog = dialogFollows;
  G::homeDecorManager->ApplyDecoration(data);
  RefreshSlots();
  if (furniture) {
    isAnimatingPlacement = true;
    co_await furniture->AnimatePlacement();
    isAnimatingPlacement = false;
  }
  if (dialogFollows) co_await ShowFeedbackDialog(row.feedbackDialogCopy);
}

Task<> HomeDecorRoomManager::ApplySelectedPaint(AppliedDecorationData data, bool firstInstall) {
  const auto slot = AsPaint(SlotAt(data.slotIndex));
  if (data.slotIndex >= slotCount) co_return;
  const HomeDecorRoomProgressionSetting row = slotDB[data.slotIndex];
  const bool showFeedback = firstInstall && !row.feedbackDialogCopy.empty() && slot;
  if (const auto view = View()) view->isShowDialog = showFeedback;
  G::homeDecorManager->ApplyDecoration(data);
  if (slot) {
    slot->paintable->ConfirmMaterial();
    if (showFeedback) co_await ShowFeedbackDialog(row.feedbackDialogCopy);
  }
  // The dialog may outlast the room, and refreshing reads its slots.
  if (IsAlive()) RefreshSlots();
}

Task<> HomeDecorRoomManager::ShowFeedbackDialog(std::string copyKey) {
  const auto view = View();
  if (!view) co_return;
  view->SetTriggerUIAnim("Hide");
  co_await view->ShowFurniturePlacementFeedbackDialog(copyKey);
  if (view) view->SetTriggerUIAnim("Show");
}

// Puts the slot back to its saved state. With piece A saved and B previewed, B is despawned and A
// spawned with its animation; with nothing saved, B is just despawned; with A saved and shown, the
// piece stays.
void HomeDecorRoomManager::RevertFurniture(int slotIndex) {
  const Ref<HomeDecorFurnitureSlot> slot = SlotAt(slotIndex);
  if (!slot) return;
  const auto applied = G::homeDecorManager->GetAppliedDecorationInSlot(houseInfoData, slotIndex);
  if (slot->spawnNothing) {
    if (!applied) slot->spawnNothingIsOccupied = false;
  } else {
    const auto row = applied ? G::dbService->GetFurnitureDB(applied->furnitureIndex) : DBRow<HomeDecorFurnitureDB>();
    const bool wrong =
        !applied || !slot->furnitureObj || !row || slot->furnitureObj->GetFurnitureId() != row->furnitureId;
    if (wrong && slot->furnitureObj) {
      slot->furnitureObj->DeSpawn();
      slot->furnitureObj = nullptr;
    }
    if (applied && !slot->furnitureObj) Detach(SpawnFurniture(*applied, true));
  }
  if (!slot->IsOccupied()) {
    slot->OnUnOccupied();
    slot->SetActiveProps(false, false);
  }
}

void HomeDecorRoomManager::RevertPaint(int slotIndex) {
  const auto slot = AsPaint(SlotAt(slotIndex));
  if (!slot) return;
  const Ref<HomeDecorPaintable> paintable = slot->paintable;
  // The shown paint's id follows the confirmed one, so that choosing the cancelled paint again previews it.
  const auto applied = G::homeDecorManager->GetAppliedDecorationInSlot(houseInfoData, slotIndex);
  // Null until a paint is confirmed, so a cancelled first preview falls back to the default
  // material and an empty id.
  Ref<Material> material = paintable->paintMaterial;
  if (material) {
    paintable->materialId = applied ? G::homeDecorManager->GetFurnitureId(applied->furnitureIndex) : "";
  } else {
    material = paintable->defaultMaterial;
    paintable->materialId.clear();
  }
  // Also kills a running sweep, which would otherwise put the cancelled paint on the renderers
  // when it completes.
  paintable->ApplyMaterial(material);
  if (!slot->IsOccupied()) {
    slot->OnUnOccupied();
    slot->SetActiveProps(false, false);
  }
}

Task<> HomeDecorRoomManager::ResetCameraPosition() {
  const Ref<Camera> cam = G::mainCamera;
  if (!cam) co_return;
  const Ref<SceneObject> rig = cam->Owner();
  if (glm::distance(rig->Position(), cameraDefaultPos) < kAtRest &&
      glm::distance(ToEuler(rig->Rotation()), cameraDefaultRot) < kAtRest) {
    co_return;
  }
  Tweens::Kill(rig);
  constexpr float duration = Parameter::HOME_DECOR_CAMERA_ZOOM_DURATION;
  Tweens::Rotate(rig, cameraDefaultRot, duration).SetEase(Ease::OutQuad);
  // The placer is switched on again only once the move ends, so the two don't compete for the
  // camera. It is captured by itself and not through the room, which may be gone by then.
  Tweens::Move(rig, cameraDefaultPos, duration).SetEase(Ease::OutQuad).OnComplete([placer = camera] {
    if (placer) placer->SetEnabled(true);
  });
  Tweens::Value(cam, cam->fieldOfView, cameraDefaultFoV, duration, [cam](float fov) { cam->fieldOfView = fov; });
  // The slots are told at four fifths of the move, before the camera has come to rest.
  co_await Delay(0.8f * duration, DestroyToken());
  for (const auto& slot : slots) {
    if (slot) slot->OnZoomOut();
  }
}

// Whichever wait loses goes on after this one ends, so each ends with the room, or the losing one would read the room
// after it was freed.
Task<> HomeDecorRoomManager::WaitOrSkip(float seconds) {
  co_await WhenAny(
      {Delay(seconds, DestroyToken()), Until([this] { return skipRoomCompletedAnimation; }, DestroyToken())});
}

Task<> HomeDecorRoomManager::AnimateRoomComplete() {
  const auto view = View();
  if (!view) co_return;
  view->roomFinishedAnimSkipButton->Owner()->SetActive(true);
  view->SetTriggerUIAnim("Finish");
  // A skip here returns before Prepare, so the finished room is not emptied at all.
  co_await WaitOrSkip(kFirstSkipWindow);
  if (skipRoomCompletedAnimation) {
    G::audioPlayer->PlayClip(AudioType::homedecor_room_completed);
    skipRoomCompletedAnimation = false;
    view->roomFinishedAnimSkipButton->Owner()->SetActive(false);
    co_return;
  }
  for (const auto& entry : roomCompletedAnimationSequence) entry.Prepare();
  co_await view->WaitUIAnimStateCorrect("Inactive");
  co_await WaitOrSkip(delayAfterShowEmptyRoom);
  float pitch = 1;
  // A skip doesn't leave the loop, or the slots emptied above would stay empty: the remaining
  // steps still run, without sound or wait.
  for (const auto& entry : roomCompletedAnimationSequence) {
    entry.Animate();
    if (entry.playSFX && !skipRoomCompletedAnimation) {
      G::audioPlayer->PlayClip(AudioType::SFX_finish_furniture_spawn, -1, pitch);
      // Rises only with steps that sound: 1, then 1.1, then 1.2.
      pitch += kPitchStep;
    }
    if (!skipRoomCompletedAnimation) co_await WaitOrSkip(entry.waitDuration);
  }
  G::audioPlayer->PlayClip(AudioType::homedecor_room_completed);
  if (view) view->roomFinishedAnimSkipButton->Owner()->SetActive(false);
  if (skipRoomCompletedAnimation) co_return;
  const Ref<Camera> cam = G::mainCamera;
  if (cam) {
    const float from = cam->fieldOfView;
    // Starts from the current field of view and narrows it by one, from 60 to 59 for instance, so
    // the view closes in slightly.
    co_await Tweens::Value(cam, from, from - 1, 2 * Parameter::HOME_DECOR_CAMERA_ZOOM_DURATION,
                           [cam](float fov) { cam->fieldOfView = fov; });
  }
  co_await Delay(0.5f, DestroyToken());
}
