#include "events/time_limited_spa/time_limited_spa_daily_income_view.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(TimeLimitedSpaDailyIncomeView, Component);
