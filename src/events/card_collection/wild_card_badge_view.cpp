/*
 * Shows the wild card count as plain digits and hands taps on its button to whatever action the
 * owner adds.
 */
#include "events/card_collection/wild_card_badge_view.h"

#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(WildCardBadgeView, Component);

void WildCardBadgeView::SetUp(int64_t wildAmount) { amount->SetText(std::to_string(wildAmount)); }

void WildCardBadgeView::AddButtonClick(std::function<void()> action) { button->onClick.Add(this, std::move(action)); }
