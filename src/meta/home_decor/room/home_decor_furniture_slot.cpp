/*
 * Keeps one place for furniture in a room: what shows when it is filled or empty, the props around
 * it, and the camera's move towards it. Setup records the rest pose of the props and starts the
 * slot as empty; later calls switch objects and play the props one after another. A click on a
 * filled slot goes to the room view first and then zooms the camera in.
 */
#include "meta/home_decor/room/home_decor_furniture_slot.h"

#include "app/g.h"
#include "app/parameter.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/camera.h"
#include "engine/motion/tweens.h"
#include "framework/audio/audio_player.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/home_decor/room/home_decor_furniture.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "meta/home_decor/ui/home_decor_shop_small_panel.h"
#include "presentation/scene/auto_camera_placer.h"

REGISTER_CLASS(HomeDecorFurnitureSlot, Component);

namespace {

constexpr float kNoPose = 1e-10f;

void SetAll(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const auto& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

// Records the pose that each placement returns to, so it must run before the first animation moves
// the prop.
void HomeDecorFurnitureSlot::HomeDecorProps::Init() {
  if (!propsObj) return;
  defaultPos = propsObj->LocalPosition();
  defaultRot = propsObj->LocalEuler();
}

void HomeDecorFurnitureSlot::HomeDecorProps::AnimatePlacement() const {
  if (!propsObj) return;
  const Ref<SceneObject> prop = propsObj;
  // A placement may start while an earlier one has left the prop in mid-air or half turned, so it
  // is put back to rest first.
  prop->SetLocalPosition(defaultPos);
  prop->SetLocalEuler(defaultRot);
  const float p = animationDuration;
  switch (placemenAnimation) {
    case HomeDecorPropsAnimation::None: break;
    case HomeDecorPropsAnimation::ScaleY: PlacementMotion::ScaleUp(prop, 1, p); break;
    case HomeDecorPropsAnimation::ScaleZ: PlacementMotion::ScaleUp(prop, 2, p); break;
    // Props fall to their own recorded height, whereas furniture falls to 0 within its slot.
    case HomeDecorPropsAnimation::Drop: PlacementMotion::Drop(prop, defaultPos.y, p); break;
    case HomeDecorPropsAnimation::ScaleAndRotateY: {
      PlacementMotion::ScaleUp(prop, 1, p);
      const Vec3 rest = defaultRot;
      Tweens::NewSequence(prop)
          .AppendInterval(PlacementMotion::kTurnDelay)
          .AppendCallback([prop, rest] { prop->SetLocalEuler(rest + Vec3(0, -90, 0)); })
          .Append(Tweens::LocalRotate(prop, rest, 0.7f * p));
      break;
    }
  }
}

void HomeDecorFurnitureSlot::Setup(int inIndex, std::string inSlotCategory) {
  index = inIndex;
  slotCategory = std::move(inSlotCategory);
  for (auto& prop : props) prop.Init();
  OnUnOccupied();
  // Props start hidden even though they were just recorded; SetActiveProps brings them in later.
  SetActiveProps(false, false);
}

bool HomeDecorFurnitureSlot::IsOccupied() const { return bool(furnitureObj) || spawnNothingIsOccupied; }

void HomeDecorFurnitureSlot::OnOccupied() {
  SetAll(hideObjectsWhenFilled, false);
  SetAll(showObjectsWhenFilled, true);
}

void HomeDecorFurnitureSlot::OnUnOccupied() {
  // An object in both lists ends up visible here, because the second call wins. The same holds in
  // OnOccupied.
  SetAll(showObjectsWhenFilled, false);
  SetAll(hideObjectsWhenFilled, true);
}

void HomeDecorFurnitureSlot::SetActiveProps(bool active, bool shouldAnimate) {
  if (active && shouldAnimate) {
    Detach(CascadeProps());
    return;
  }
  for (const auto& prop : props) {
    if (prop.propsObj) prop.propsObj->SetActive(active);
  }
}

Task<> HomeDecorFurnitureSlot::CascadeProps() {
  // The loop runs on a copy, since it pauses between props and the member list might change or
  // vanish meanwhile.
  const auto cascade = props;
  for (const auto& prop : cascade) {
    if (!IsAlive()) co_return;
    if (prop.propsObj) prop.propsObj->SetActive(true);
    prop.AnimatePlacement();
    // The delay belongs to the gap after this prop. With delays of 0.2, 0 and 0, the first starts
    // at once and the other two together at 0.2 s.
    if (prop.delayNextPropsInSec > 0) co_await Delay(prop.delayNextPropsInSec, DestroyToken());
  }
}

void HomeDecorFurnitureSlot::OnPointerClick(PointerEvent&) {
  // Together the two tests let through only a slot that holds a piece and does not count as
  // occupied by nothing.
  if (!IsOccupied() || spawnNothingIsOccupied) return;
  const auto& manager = *G::homeDecorManager;
  const auto view = manager.homeDecorRoomView;
  if (manager.BlockFurnitureSlotClick() || !view) return;
  // While the small panel is open, clicks on slots are ignored, so the selection under it does not
  // change.
  if (view->homeDecorShopSmallPanel && view->homeDecorShopSmallPanel->Owner()->ActiveInHierarchy()) return;
  view->OnSlotClicked(index, slotCategory, IsPaintSlot());
  ZoomInToSlot();
  G::audioPlayer->PlayClip("default_click");
}

// A pose counts as set when either vector is longer than about 0.00001. A rotation of (0, 30, 0)
// with a zero position is enough.
bool HomeDecorFurnitureSlot::HasZoomPose() const {
  return glm::dot(cameraZoomInPosition, cameraZoomInPosition) >= kNoPose ||
         glm::dot(cameraZoomInRotation, cameraZoomInRotation) >= kNoPose;
}

void HomeDecorFurnitureSlot::ZoomInToSlot() {
  if (!HasZoomPose()) return;
  const auto room = G::homeDecorManager->currentRoomManager;
  const auto placer = room ? room->camera : nullptr;
  const Ref<Camera> camera = G::mainCamera;
  if (!camera) return;
  if (placer) placer->SetEnabled(false);
  const Ref<SceneObject> rig = camera->Owner();
  // An earlier move of the camera is stopped so that two tweens do not pull it to different
  // places.
  Tweens::Kill(rig);
  constexpr float duration = Parameter::HOME_DECOR_CAMERA_ZOOM_DURATION;
  Tweens::Rotate(rig, cameraZoomInRotation, duration).SetEase(Ease::OutQuad);
  // On arrival the view slowly widens by 1 from whatever it is then, for example from 40 to 41.
  // The camera is tested again, as it may have gone during the move.
  Tweens::Move(rig, cameraZoomInPosition, duration).SetEase(Ease::OutQuad).OnComplete([camera] {
    if (!camera) return;
    const float from = camera->fieldOfView;
    Tweens::Value(camera, from, from + 1, Parameter::HOME_DECOR_CAMERA_ZOOM_DURATION,
                  [camera](float fov) { camera->fieldOfView = fov; });
  });
  // Only the pieces in the listed slots are hidden; an empty slot has nothing to hide.
  for (const auto& other : slotsToHideOnZoomIn) {
    if (other && other->furnitureObj) other->furnitureObj->Owner()->SetActive(false);
  }
}

// Brings back the hidden pieces only. The camera's pose, its field of view and the placer are left
// as they are.
void HomeDecorFurnitureSlot::OnZoomOut() {
  for (const auto& other : slotsToHideOnZoomIn) {
    if (other && other->furnitureObj) other->furnitureObj->Owner()->SetActive(true);
  }
}
