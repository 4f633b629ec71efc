#include "presentation/customers/customer_income_animation_view.h"

#include "engine/core/not_built.h"

Task<> CustomerIncomeAnimationView::SetUp(const ViewData& data) {
  NOT_BUILT();
  return {};
}

void CustomerIncomeAnimationView::UpdateIconVisuals(int sagaMapId) { NOT_BUILT(); }
