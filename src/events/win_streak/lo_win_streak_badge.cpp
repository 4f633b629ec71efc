#include "events/win_streak/lo_win_streak_badge.h"

#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"

REGISTER_CLASS(LOWinStreakBadge, LiveOpBadge);
REGISTER_CLASS(LOWinStreakBadgeTeaser, LiveOpBadgeTeaser);

LiveOpsType LOWinStreakBadgeTeaser::Race() const { return LiveOpsType::WinStreak; }
