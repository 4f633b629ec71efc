// A box on a station that takes taps, and hands drags on to the customer who sits there.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "simulation/stations/station_click_purpose.h"

class BoxCollider;
class Customer;
class Station;

class StationClickArea : public Component,
                         public IPointerClickHandler,
                         public IPotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
 public:
  StationClickPurpose stationClickPurpose{};
  OptionalRef<Station> station;
  OptionalRef<BoxCollider> boxCollider;  // Looked up when the developer first asks to see it.
  OptionalRef<::Customer> Customer;      // Whose drag it is passing on.
  FIELDS(stationClickPurpose, station, boxCollider, Customer, gizmo)

  StationClickPurpose ClickPurpose() const { return stationClickPurpose; }

  void OnPointerClick(PointerEvent& event) override;
  void OnPotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  void OnStart() override;
  // A developer who switches on the station boxes sees where each area takes taps.
  void OnLateUpdate() override;

 private:
  template <class Handler>
  void PassEventToDraggedCustomer(PointerEvent& event);
  // These are true when this area takes the event.
  bool TakeCustomer(PointerEvent& event);
  template <class Handler>
  bool PassDrag(PointerEvent& event);
  bool ReleaseCustomer(PointerEvent& event);
  void ShowGizmo(bool shown);

  OptionalRef<SceneObject> gizmo;  // The box, drawn; made on first showing.

  // The area that took the current drag. It keeps it, wherever the pointer goes.
  static inline Ref<StationClickArea> smartDragCache;
  static inline const ResetHook reset = ResetHook::For(smartDragCache);
};
