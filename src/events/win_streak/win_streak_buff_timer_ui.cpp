#include "events/win_streak/win_streak_buff_timer_ui.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(WinStreakBuffTimerUI, UIView);
