#include "presentation/stations/station_widget.h"

#include "engine/core/not_built.h"

bool StationWidget::IsCorrectStation(const Ref<Station>& other) const {
  NOT_BUILT();
  return {};
}

void StationWidget::SetVisibility(bool isVisible) { NOT_BUILT(); }

void StationWidget::OnPointerClick(PointerEvent& event) { NOT_BUILT(); }

void StationWidget::Attach(Ref<Station> owner, Vec3 worldPosition, Vec2 offset) { NOT_BUILT(); }

bool StationWidget::Produces(ItemType item) const {
  NOT_BUILT();
  return {};
}

bool StationWidget::IsInteractionStation(StationType type) const {
  NOT_BUILT();
  return {};
}
