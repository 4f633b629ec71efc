// The base of widgets that belong to a station. Tapping one is tapping the station.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class CanvasGroup;
class Station;
enum class ItemType : int32_t;
enum class StationType : int32_t;

class StationWidget : public Component, public IPointerClickHandler {
 public:
  bool IsCorrectStation(const Ref<Station>& other) const;
  bool IsShown() const { return isShown; }
  void SetVisibility(bool isVisible);
  void OnPointerClick(PointerEvent& event) override;

 protected:
  // Until this is called station is empty, and OnPointerClick sends no signal.
  void Attach(Ref<Station> owner, Vec3 worldPosition, Vec2 offset = Vec2(0));
  bool Produces(ItemType item) const;
  bool IsInteractionStation(StationType type) const;

  // Compared by reference in IsCorrectStation and cast to a more specific station by the other
  // checks.
  OptionalRef<Station> station;
  OptionalRef<CanvasGroup> canvasGroup;
  FIELDS(station, canvasGroup)

 private:
  // Matches the canvas group only as far as changes go through SetVisibility, which sets both.
  bool isShown = true;
};
