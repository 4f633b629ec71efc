#include "events/win_streak/about_to_lose_win_streak_buff_lo.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(AboutToLoseWinStreakBuffLO, Component);
