#include "events/win_streak/lo_win_streak_buff_badge.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/text_tooltip_view.h"

REGISTER_CLASS(LOWinStreakBuffBadge, LiveOpBadge);
