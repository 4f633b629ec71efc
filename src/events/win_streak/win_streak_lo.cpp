#include "events/win_streak/win_streak_lo.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_CLASS(WinStreakLO, LiveOpPanel);
