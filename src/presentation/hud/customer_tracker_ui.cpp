#include "presentation/hud/customer_tracker_ui.h"

#include "engine/core/not_built.h"

void CustomerTrackerUI::SetUp() { NOT_BUILT(); }

void CustomerTrackerUI::UpdateText() { NOT_BUILT(); }

void CustomerTrackerUI::SetTextForExtraRVAnimation() { NOT_BUILT(); }

int CustomerTrackerUI::Remaining() const {
  NOT_BUILT();
  return {};
}
