/*
 * Turns pointer events on a station's box into click signals and into drags of the seated
 * customer. A press stores the customer in TakeCustomer, the start of a drag records which area
 * took it, and later events go straight to that area until the end releases both. The record is
 * static, so all areas share one current drag.
 */
#include "simulation/stations/station_click_area.h"

#include "app/g.h"
#include "app/main.h"
#include "app/signals/f.h"
#include "debug/debug_handler.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/event_system.h"
#include "engine/physics/box_collider.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/event_system_extensions.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station.h"

REGISTER_CLASS(StationClickArea, Component);

namespace {

constexpr Color kGizmoColor{1, 0, 0, 0.5f};

}  // namespace

// Replaces whatever station was set before with the nearest one found from this object upwards.
void StationClickArea::OnStart() { station = GetComponentInParent<Station>(); }

void StationClickArea::OnLateUpdate() {
  const bool wanted = G::main && G::main->debugHandler->DEBUGShowGizmoStation;
  // Once the gizmo exists this runs on every frame, which is how it gets hidden again after the
  // switch goes off.
  if (wanted || gizmo) ShowGizmo(wanted);
}

// Half see-through and unlit, in the box's own place, so that the station shows through it.
void StationClickArea::ShowGizmo(bool shown) {
  if (!gizmo && shown) {
    if (!boxCollider) boxCollider = GetComponent<BoxCollider>();
    // Without a collider nothing is created, and the next frame tries again.
    if (!boxCollider) return;
    Shape box{.kind = Shape::Kind::Box, .size = boxCollider->extent, .color = kGizmoColor, .topColor = kGizmoColor};
    box.placement = glm::translate(Mat4(1), boxCollider->center);
    // Made as a child of the area, so the collider's local centre and extent fit without
    // conversion.
    gizmo = SceneObject::Create("ClickAreaGizmo", Owner());
    const auto drawn = gizmo->AddComponent<MeshRenderer>();
    drawn->mesh = New<Mesh>(std::vector{box});
    drawn->SetMaterial(New<Material>(Shader::Unlit));
  }
  if (gizmo) gizmo->SetActive(shown);
}

void StationClickArea::OnPointerClick(PointerEvent& event) { F::StationClicked(station, &event, stationClickPurpose); }

void StationClickArea::OnPotentialDrag(PointerEvent& event) {
  EventSystemExtensions::ExecuteInteractionWithSmartPriority(event, Ref(this),
                                                             std::mem_fn(&StationClickArea::TakeCustomer));
}

void StationClickArea::OnBeginDrag(PointerEvent& event) {
  smartDragCache = EventSystemExtensions::ExecuteInteractionWithSmartPriorityWithResult(
      event, Ref(this), std::mem_fn(&StationClickArea::PassDrag<IBeginDragHandler>));
}

void StationClickArea::OnDrag(PointerEvent& event) {
  if (smartDragCache) {
    // The result is ignored on purpose of keeping the drag: this area stays in charge even when it
    // reports false.
    smartDragCache->PassDrag<IDragHandler>(event);
  } else {
    // No area took the drag at its start, so each move is offered anew, and the taker is not
    // recorded.
    EventSystemExtensions::ExecuteInteractionWithSmartPriority(event, Ref(this),
                                                               std::mem_fn(&StationClickArea::PassDrag<IDragHandler>));
  }
}

void StationClickArea::OnEndDrag(PointerEvent& event) {
  // Clears the shared record before the release, so that the next drag starts without an owner.
  if (const auto area = std::exchange(smartDragCache, nullptr)) {
    area->ReleaseCustomer(event);
  } else {
    // A customer stored at the press must be let go even if no drag was ever recorded.
    EventSystemExtensions::ExecuteInteractionWithSmartPriority(event, Ref(this),
                                                               std::mem_fn(&StationClickArea::ReleaseCustomer));
  }
}

template <class Handler>
void StationClickArea::PassEventToDraggedCustomer(PointerEvent& event) {
  if (Customer) EventSystem::Send<Handler>(Customer->Owner(), event);
}

bool StationClickArea::TakeCustomer(PointerEvent& event) {
  // A tap takes the customer too, and no end of a drag follows to let go of them.
  Customer = nullptr;
  const auto seat = station.As<CustomerStation>();
  // Only a CustomerStation passes the cast; areas on other kinds of station refuse the drag here.
  if (!seat || !seat->Customer || !seat->Customer->CanBeDragged()) return false;
  // Must be set before the event is passed on, since the passing reads this field.
  Customer = seat->Customer;
  PassEventToDraggedCustomer<IPotentialDragHandler>(event);
  return true;
}

template <class Handler>
bool StationClickArea::PassDrag(PointerEvent& event) {
  PassEventToDraggedCustomer<Handler>(event);
  // Read after the event has gone out, so that the customer's own handler has had the chance to
  // start or refuse the drag.
  return Customer && Customer->IsBeingDragged;
}

bool StationClickArea::ReleaseCustomer(PointerEvent& event) {
  PassEventToDraggedCustomer<IEndDragHandler>(event);
  // The customer is needed for the event above and is forgotten only now. True means that there
  // was one to release.
  return bool(std::exchange(Customer, nullptr));
}
