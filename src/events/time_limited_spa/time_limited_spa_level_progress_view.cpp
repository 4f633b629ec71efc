#include "events/time_limited_spa/time_limited_spa_level_progress_view.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(TimeLimitedSpaLevelProgressView, Component);
