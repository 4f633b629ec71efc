/*
 * Registers the teaser badge as a Component; it adds no behaviour.
 */
#include "ui/lobby/spa_rush/special_event_teaser_badge_view.h"

#include "engine/core/class_registry.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpecialEventTeaserBadgeView, Component);
