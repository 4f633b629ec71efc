// Swinging doors that open away from whoever walks up to them, and close by themselves.
#pragma once

#include "engine/motion/ease.h"
#include "engine/physics/box_collider.h"

// The space on one side of the doors.
class DoorTrigger : public Component, public ITriggerListener {
 public:
  MEMBER_ENUM(DoorRotation, Positive = 1, Negative = -1);

  DoorRotation rotationType = DoorRotation::Positive;
  FIELDS(rotationType)

  Signal<DoorRotation> Enter;
  Signal<DoorRotation> Exit;

  void OnTriggerEnter(Ref<BoxCollider> other) override { Enter(rotationType); }
  void OnTriggerExit(Ref<BoxCollider> other) override { Exit(rotationType); }
};

// One leaf, and how many degrees it opens.
struct RotateObject {
  Ref<SceneObject> Object;
  float Rotation = 0;
  FIELDS(Object, Rotation)
};

class DoorController : public Component {
 public:
  using DoorRotation = DoorTrigger::DoorRotation;
  enum class DoorState { None, Opening, Open, Closing };

  std::vector<Ref<DoorTrigger>> doorTriggers;
  std::vector<RotateObject> rotateObjects;
  float timeOpened = 3;    // Seconds after the last walker.
  float doorOpenTime = 1;  // Seconds of one swing.
  Ease openEase = Ease::OutQuad;
  FIELDS(doorTriggers, rotateObjects, timeOpened, doorOpenTime, openEase)

  void TryOpenDoor(DoorRotation rotationType);

 protected:
  void OnStart() override;
  void OnDestroyed() override { source.Cancel(); }

 private:
  Task<> OpenDoors(DoorRotation rotationType);
  Task<> RotateDoors(DoorRotation rotationType, CancellationToken token);
  void ResetCancellationToken();

  float openTime = 0;  // Seconds until they close.
  CancellationSource source;
  DoorState state = DoorState::None;
};
