/*
 * Decides whether to show the loss warning for the buff streak and fills in its texts. CanShow
 * checks the level, the saved stake, the loaded bundle and the manager's points, and changes
 * nothing. Setup writes the two numbers, and OnEnabled writes the sentence that names the event.
 */
#include "events/win_streak/about_to_lose_win_streak_buff_lo.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "simulation/level/level_data_storage.h"

REGISTER_CLASS(AboutToLoseWinStreakBuffLO, Component);

bool AboutToLoseWinStreakBuffLO::CanShow() const {
  // The level flag comes first and the manager is asked last, so a streak of 0 points gives no
  // warning: there is nothing to lose.
  return G::levelDataStorage->loWinStreakBuffActive && G::userData->loWinStreakBuffData.winStreakAtStake &&
         G::asset->IsLiveOpsBundleLoaded(LiveOpsType::WinStreakBuff) &&
         G::loWinStreakBuffManager->GetCurrentPoint() > 0;
}

void AboutToLoseWinStreakBuffLO::Setup() {
  TrySetText(currWinStreak, "0");
  TrySetText(targetWinStreak, fmt::format("{}", G::loWinStreakBuffManager->GetGrandPrizeRequiredPoint()));
}

void AboutToLoseWinStreakBuffLO::OnEnabled() {
  const LiveEventManager& events = *G::liveEventManager;
  // The title is looked up only while the scheduled event is active; otherwise the sentence is
  // filled with an empty title.
  const std::string title = events.IsLiveOpsActive(LiveOpsType::WinStreakBuff)
                                ? events.GetLiveOpsTitle(LiveOpsType::WinStreakBuff, G::loWinStreakBuffManager->Theme())
                                : "";
  TrySetText(descText, Format(Zoq::Copy()->GetCopy("Popup_NewStreakBuff_Event_Last_Chance"), title));
}
