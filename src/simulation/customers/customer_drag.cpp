// A customer under the player's finger: picked up, carried, dropped or tapped.
#include "app/g.h"
#include "app/scenes/dynamic_camera_physics.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/input/pointer_event.h"
#include "engine/motion/particle_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "presentation/customers/customer_animation.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_global_settings.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_event_manager.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/seat_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_click_purpose.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/waiting_station.h"

namespace {

// The box starts as a point at the figure's position, so a figure without renderers yields that
// position. Particles are left out because their spread would shift the center.
Vec3 VisualCenter(const SceneObject& figure) {
  Bounds bounds{figure.Position(), figure.Position()};
  for (const auto& renderer : figure.GetComponentsInChildren<Renderer>()) {
    if (renderer.As<ParticleSystem>()) continue;
    const Bounds part = renderer->WorldBounds();
    bounds.Encapsulate(part.min);
    bounds.Encapsulate(part.max);
  }
  return bounds.Center();
}

// Beyond the room's floor, the ground goes on at height 0.
std::optional<Vec3> GroundUnder(Vec2 screenPosition) {
  const Ray ray = G::mainCamera->ScreenPointToRay(screenPosition);
  if (const auto hit = Physics::Raycast(ray, G::customerGlobalSettings->floorLayer)) return hit->point;
  // A ray level with the ground never meets it, and the division below would blow up.
  if (Approximately(ray.direction.y, 0)) return std::nullopt;
  // From a height of 10 with a direction y of -0.5 the distance is 20. With +0.5 it is -20, behind
  // the camera, and there is no ground point.
  const float distance = -ray.origin.y / ray.direction.y;
  return distance > 0 ? std::optional(ray.At(distance)) : std::nullopt;
}

}  // namespace

// Decides whether a press may turn into a drag at all. IsDragBlocked is the test for the drag
// itself, repeated on each move.
bool Customer::CanBeDragged() const {
  if (!IsAtWaitingArea() && !IsWaitingToBeMovedFromStation) return false;
  if (WaitingStation && WaitingStation->RequestedItem() != ItemType::None) return false;
  return !IsThinking && !IsMovingToExit && !IsMovingToWaitingArea && !LevelConditions::IsPaused();
}

bool Customer::IsDragBlocked() const {
  return IsMovingToExit || IsMovingToRegisterQueue || IsMovingToWaitingArea || IsWaitingWaitingAreaToBeCleaned ||
         IsDistractedByToddler || waitUntilDropped || LevelConditions::IsPaused();
}

// With pointerDrag cleared, the event has no object left to drag.
void Customer::OnPotentialDrag(PointerEvent& event) {
  if (!CanBeDragged()) event.pointerDrag = nullptr;
}

void Customer::OnBeginDrag(PointerEvent& event) {
  if (IsDragBlocked()) return;
  // The customer returns to the waiting seat if it has one, else to the station it occupies, else
  // to where it stands now.
  Ref<SeatStation> seat = WaitingStation;
  if (!seat) seat = CachedOccupiedStation();
  Lift((seat ? seat->CustomerPosition() : Owner())->Position());
  G::customerFactory->draggedCustomer = Ref<Customer>(this);
}

// Lifts the customer without a pointer event. It does not set draggedCustomer, and FakeEndDrag
// accordingly leaves that alone.
void Customer::FakeBeginDrag() {
  IsMovingToWaitingArea = false;
  Lift(Owner()->Position());
}

void Customer::Lift(Vec3 returnPosition) {
  timeCount = 0;
  IsBeingDragged = PickUp = true;
  initialSelectionPosition = returnPosition;
  // An active agent would go on steering the figure and work against the drag.
  NavMeshAgent()->SetEnabled(false);
  customerCollider->SetEnabled(false);  // So that the pointer finds the stations beneath.
  G::dynamicCameraPhysics->OnDragCustomer();
  CustomerDragged();
}

// Resets the tap count too, so taps before and after a drag do not add up to a reminder.
void Customer::CustomerDragged() {
  if (!IsThinking && RequestedItem == ItemType::None) G::customerPresentationFactory->HideCustomerDragTooltip(false);
  customerClickedCount = 0;
}

void Customer::OnDrag(PointerEvent& event) {
  if (!IsBeingDragged || IsDragBlocked()) {
    // A cancelled drag gets no end of its own.
    event.pointerDrag = nullptr;
    // EndDrag does nothing when no drag is under way, so it can be called here in both cases.
    EndDrag();
    return;
  }
  if (const auto ground = GroundUnder(event.position)) {
    // Puts the middle of the figure, not its feet, under the finger. With the figure at (2, 0, 3),
    // its center at (2, 1, 3) and the ground hit at (5, 0, 4), the target is (5, -1, 4). Without a
    // ground point the last target stays.
    targetPosition = *ground + Owner()->Position() - VisualCenter(*Owner());
  }
}

// Shows the customer in place at a station while it is still held. occupiedStation is provisional
// here; RemoveFromPreAttachedStation takes it back.
void Customer::PreAttachToStation(Ref<CustomerStation> station) {
  IsPreAttachedToStation = true;
  occupiedStation = station;
  Owner()->SetPosition(station->CustomerPosition()->Position());
  Owner()->SetRotation(station->CustomerPosition()->Rotation());
}

void Customer::RemoveFromPreAttachedStation() {
  if (!std::exchange(IsPreAttachedToStation, false)) return;
  PickUp = true;
  customerAnimation->ResetStationParameters();
  occupiedStation = nullptr;
}

void Customer::EndDrag() {
  if (!IsBeingDragged) return;
  // Must come before the station is looked up, since it clears the provisional occupiedStation. In
  // FakeEndDrag this means that a pre-attached customer is released with no station.
  RemoveFromPreAttachedStation();
  const Ref<CustomerStation> station = CachedOccupiedStation();
  Release(station);
  if (station && companion) companion->OnCustomerEndDrag(station);
  G::customerFactory->draggedCustomer = nullptr;
}

void Customer::FakeEndDrag() {
  if (!IsBeingDragged) return;
  RemoveFromPreAttachedStation();
  Release(occupiedStation);
}

void Customer::Release(Ref<CustomerStation> station) {
  IsBeingDragged = false;
  isBeingDropped = true;
  // Sends the customer back to where it was lifted from, replacing the last point under the
  // finger.
  targetPosition = initialSelectionPosition;
  if (station) Owner()->SetRotation(station->CustomerPosition()->Rotation());
  customerCollider->SetEnabled(true);
  G::dynamicCameraPhysics->OnDropCustomer();
}

void Customer::CustomerClicked(const PointerEvent* eventData) {
  Ref<Station> station = occupiedStation;
  // While waiting, the tap counts for the waiting seat; on the way to the queue, for the cash
  // register. If that station is missing, the tap is handled as one on the customer itself.
  if (IsAtWaitingArea() || IsWaitingWaitingAreaToBeCleaned) {
    station = WaitingStation;
  } else if (IsMovingToRegisterQueue) {
    station = G::stationFactory->GetCashRegisterStation();
  }

  if (station) {
    F::StationClicked(station, eventData, StationClickPurpose::Interact);
  } else {
    CustomerClicked();
  }
}

void Customer::CustomerClicked() {
  if (G::levelEventManager->isRunningTutorial || IsThinking || RequestedItem != ItemType::None ||
      IsReceivingService() || availableRequestedStations.empty() || IsDistractedByToddler || WantsLastStationAgain()) {
    return;
  }
  // With a threshold of 3, the first two taps return here; the third shows the tooltip and starts
  // the count again. The check above guarantees that front() has an element.
  if (++customerClickedCount < G::gameConfig->levelConfig.triggerCustomerShowReminderCount) return;
  customerClickedCount = 0;
  G::customerPresentationFactory->ShowCustomerDragTooltip(this, availableRequestedStations.front());
}
