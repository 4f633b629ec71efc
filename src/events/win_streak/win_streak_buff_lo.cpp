#include "events/win_streak/win_streak_buff_lo.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(WinStreakBuffLO, UIView);
