// The root of a loaded room: it binds the room's slots to their design rows, shows the saved furniture and paints,
// offers the slots whose requirements are met, previews a choice and confirms or reverts it, brings the camera back
// from a slot, and plays the finished room's show.
#pragma once

#include "data/db/home_decor_rows.h"
#include "data/save/home_decor_data.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "meta/home_decor/room/home_decor_room_completed_animation.h"

class AutoCameraPlacer;
class HomeDecorFurnitureSlot;

class HomeDecorRoomManager : public Component {
 public:
  void Setup();
  void RefreshSlots();
  Task<> SpawnFurniture(AppliedDecorationData data, bool shouldAnimate);
  Task<> Repaint(AppliedDecorationData data, bool shouldAnimate, bool firstSetup);
  Task<> ApplySelectedFurniture(AppliedDecorationData data, bool firstInstall);
  Task<> ApplySelectedPaint(AppliedDecorationData data, bool firstInstall);
  void RevertFurniture(int slotIndex);
  void RevertPaint(int slotIndex);
  Task<> ResetCameraPosition();
  Task<> AnimateRoomComplete();

  Ref<HomeDecorFurnitureSlot> SlotAt(int slotIndex) const;
  int SlotCount() const { return slotCount; }

  std::vector<Ref<HomeDecorFurnitureSlot>> slots;
  float delayAfterShowEmptyRoom = 1;
  std::vector<HomeDecorRoomCompletedAnimation> roomCompletedAnimationSequence;
  FIELDS(slots, delayAfterShowEmptyRoom, roomCompletedAnimationSequence)

  HouseInfoData houseInfoData;
  std::vector<int> occupiedSlotIndexes;
  std::vector<HomeDecorRoomProgressionSetting> slotDB;
  int slotCount = 0;
  OptionalRef<AutoCameraPlacer> camera;
  Vec3 cameraDefaultPos{0}, cameraDefaultRot{0};
  float cameraDefaultFoV = 0;
  bool isAnimatingPlacement = false;
  bool skipRoomCompletedAnimation = false;

 private:
  Task<> ShowFeedbackDialog(std::string copyKey);
  // Waits that long, or less once the show is skipped.
  Task<> WaitOrSkip(float seconds);
};
