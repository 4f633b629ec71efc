#include "presentation/stations/income_animation_view.h"

#include "engine/core/not_built.h"

Task<> IncomeAnimationView::SetUp(ViewData viewData) {
  NOT_BUILT();
  return {};
}
