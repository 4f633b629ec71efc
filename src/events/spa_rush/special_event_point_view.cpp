/*
 * Writes the given text into the tag and shows or hides its panel in the same call.
 */
#include "events/spa_rush/special_event_point_view.h"

#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpecialEventPointView, Component);

void SpecialEventPointView::SetUp(const std::string& pointString, bool active) {
  amountText->SetText(pointString);
  panel->SetActive(active);
}
