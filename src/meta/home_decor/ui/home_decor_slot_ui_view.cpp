/*
 * Keeps a mark on screen over a furniture slot and passes touches on to the room. Setup ties the
 * mark to its slot and sets the icons and the badge. Place then runs on every update, projecting
 * the slot's anchor through the main camera and turning the pointer back towards it.
 */
#include "meta/home_decor/ui/home_decor_slot_ui_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/home_decor/room/home_decor_furniture_slot.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(HomeDecorSlotUIView, UIView);

namespace {

// Compared with a squared length, so it corresponds to an offset of 0.00001.
constexpr float kNoOffset = 1e-10f;
constexpr float kNoLength = 1e-5f;

}  // namespace

void HomeDecorSlotUIView::Setup(Ref<HomeDecorFurnitureSlot> slotObj, int inSlotIndex, bool inIsMandatory) {
  slot = std::move(slotObj);
  isMandatory = inIsMandatory;
  slotIndex = inSlotIndex;
  isPaint = slot->IsPaintSlot();
  Place();
  touchArea->onClick.Clear();
  touchArea->onClick.Add(this, &HomeDecorSlotUIView::OnTouchAreaPressed);
  const auto icon = G::asset->GetSprite("home_decor_icon_task_" + slot->slotCategory);
  for (const auto& image : icons) image->sprite = icon;
  rootMandatory->SetActive(isMandatory);
  rootExtra->SetActive(!isMandatory);
  RefreshNotification();
}

void HomeDecorSlotUIView::Place() {
  const Ref<Camera> camera = G::mainCamera;
  if (!slot || !camera) return;
  const Ref<SceneObject> anchor = slot->uiViewPosition ? Ref<SceneObject>(slot->uiViewPosition) : slot->Owner();
  const Vec3 screen = camera->WorldToScreenPoint(anchor->Position());
  const Ref<SceneObject> container = Owner()->Parent();
  // Converted to the parent's space, because the local position set below is measured there.
  originalPosition = ScreenSpace::ToLocal(container, Vec2(screen));
  const Vec2 at = originalPosition + slot->uiViewOffset;
  Owner()->SetLocalPosition(Vec3(at, 0));
  // Without an offset the mark sits on its anchor and there is no direction to point in, so the
  // rotation is left alone.
  if (glm::dot(slot->uiViewOffset, slot->uiViewOffset) < kNoOffset) return;
  const Vec2 toward = originalPosition - at;
  // Normalizing a zero vector would give NaN and spoil the rotation.
  const Vec2 direction = glm::length(toward) <= kNoLength ? Vec2(0) : glm::normalize(toward);
  // The added 90 makes zero mean pointing down. A mark straight above its anchor gets -90 + 90 =
  // 0, and one to the left of it gets 0 + 90 = 90.
  const float angle = glm::degrees(std::atan2(direction.y, direction.x)) + 90;
  mandatoryRotatable->SetRotation(FromEuler({0, 0, angle}));
  extraRotatable->SetRotation(FromEuler({0, 0, angle}));
}

void HomeDecorSlotUIView::RefreshNotification() {
  if (!slot) return;
  const bool occupied = slot->IsOccupied();
  // The manager is asked only about an empty slot, so an occupied one never shows the badge.
  rootNotification->SetActive(!occupied &&
                              G::homeDecorManager->CheckShowSlotNotification(slot->slotCategory, occupied));
}

void HomeDecorSlotUIView::OnTouchAreaPressed() {
  const auto view = G::homeDecorManager->homeDecorRoomView;
  if (!view || !slot) return;
  view->OnSlotClicked(slotIndex, slot->slotCategory, isPaint);
  slot->ZoomInToSlot();
}

// The camera of a room moves, and so does the window's shape: the mark follows its slot.
void HomeDecorSlotUIView::OnUpdate() { Place(); }
