/*
 * Decides whether to show the loss warning for the plain win streak and fills in its texts.
 * CanShow combines the level's flag, the saved stake and the current points; Setup and OnEnabled
 * then write the numbers and the message.
 */
#include "events/win_streak/about_to_lose_win_streak_lo.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/util/ui_extensions.h"
#include "simulation/level/level_data_storage.h"

REGISTER_CLASS(AboutToLoseWinStreakLO, Component);

bool AboutToLoseWinStreakLO::CanShow() const {
  // All three must hold: with the stake set but 0 points, the warning stays away.
  return G::levelDataStorage->loWinStreakActive && G::userData->loWinStreakData.winStreakAtStake &&
         G::loWinStreakManager->GetCurrentPoint() > 0;
}

// What the streak becomes, against what it was going for.
void AboutToLoseWinStreakLO::Setup() {
  TrySetText(currWinStreak, "0");
  TrySetText(targetWinStreak, fmt::format("{}", G::loWinStreakManager->GetGrandPrizeRequiredPoint()));
}

// A fixed copy key is enough here, as the message takes no event title.
void AboutToLoseWinStreakLO::OnEnabled() { descText->SetCopyKey("LAST_CHANCE"); }
