#include "events/win_streak/about_to_lose_win_streak_lo.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(AboutToLoseWinStreakLO, Component);
