/*
 * Runs each opening as one coroutine that swings the leaves out, waits and swings them back. The
 * triggers call TryOpenDoor, which starts a run from rest or during closing, and otherwise leaves
 * the current one going. The shared state decides which, and openTime lets a new arrival prolong
 * the wait.
 */
#include "simulation/customers/door_controller.h"

#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/tweens.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

REGISTER_CLASS(DoorTrigger, Component);
REGISTER_CLASS(DoorController, Component);

void DoorController::OnStart() {
  for (const auto& trigger : doorTriggers) {
    // Clearing first prevents a double subscription, but it also drops every other listener of
    // Enter.
    trigger->Enter.Clear();
    trigger->Enter.Add(this, &DoorController::TryOpenDoor);
  }
}

void DoorController::TryOpenDoor(DoorRotation rotationType) {
  if (state == DoorState::Opening) return;
  if (state == DoorState::Open) {
    // The waiting coroutine counts this down, so refilling it is enough.
    openTime = timeOpened;
    return;
  }
  // Ends the closing run before a new one starts, since both would turn the same leaves.
  ResetCancellationToken();
  if (state == DoorState::Closing) {
    // Snaps the leaves shut, as the new swing may go to the other side.
    for (const RotateObject& leaf : rotateObjects) leaf.Object->SetLocalEuler(Vec3(0));
  }
  Detach(OpenDoors(rotationType));
}

void DoorController::ResetCancellationToken() { std::exchange(source, {}).Cancel(); }

Task<> DoorController::OpenDoors(DoorRotation rotationType) {
  const CancellationToken token = source.Token();
  state = DoorState::Opening;
  co_await RotateDoors(rotationType, token);

  state = DoorState::Open;
  for (openTime = timeOpened; openTime > 0; openTime -= Frame::DeltaTime()) co_await NextFrame(token);

  state = DoorState::Closing;
  co_await RotateDoors(rotationType, token);
  state = DoorState::None;
}

Task<> DoorController::RotateDoors(DoorRotation rotationType, CancellationToken token) {
  std::vector<AnyTask> swings;
  for (const RotateObject& leaf : rotateObjects) {
    // Reads the state, so callers must set it first. A leaf of 90 degrees opens to -90 for
    // Negative.
    const float angle = state == DoorState::Closing ? 0 : leaf.Rotation * static_cast<float>(ToInt(rotationType));
    swings.emplace_back(
        Tweens::LocalRotate(leaf.Object, {0, angle, 0}, doorOpenTime).SetEase(openEase).SetCancellation(token));
  }
  return WhenAll(std::move(swings));
}
