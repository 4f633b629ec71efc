#include "presentation/stations/station_combo_animation_view.h"

#include "engine/core/not_built.h"

Task<> StationComboAnimationView::SetUp(ViewData viewData, int val) {
  NOT_BUILT();
  return {};
}

float StationComboAnimationView::GetScale(int val) const {
  NOT_BUILT();
  return {};
}
