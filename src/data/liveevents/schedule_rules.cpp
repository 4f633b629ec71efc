/*
 * Turns a schedule entry into the player's own saved window and closes that window when its time
 * is up. Live ops and sales share this logic, and the two Saved overloads choose the array that a
 * type's record lives in. Join fills a record and EndIfExpired clears its times, but the id of the
 * last joined occurrence is kept so that CanJoin can refuse it.
 */
#include "data/liveevents/schedule_rules.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"

namespace ScheduleRules {

int64_t Now() { return G::time->NowUnixTimeStamp(); }

const LiveEventConfig& Config() { return G::gameConfig->liveEventConfig; }

// Returns a reference into the save, so writing through it changes the player's data. It throws
// unless OnPlayerDataLoaded has sized the array.
ScheduledLiveEventData& Saved(LiveOpsType type) {
  return G::userData->liveEventData.scheduledLiveOpsDatas.at(ToInt(type));
}

ScheduledLiveEventData& Saved(ScheduledOfferType type) {
  return G::userData->liveEventData.scheduledOfferDatas.at(ToInt(type));
}

bool IsInIdleLobby() { return G::sceneLoader->StageType == StageType::Lobby && !G::sceneLoader->IsLoading; }

// Two ids are kept: lastJoinedEventId names the published occurrence, uniqueId the player's own
// window. An entry "X" starting at 1000 with a limit of 600, joined at 1500, gives "X_1000", a
// window from 1500 to 2100, and "X_1500". The start is set first because the end and uniqueId are
// derived from it.
void Join(ScheduledLiveEventData& saved, std::string_view typeName, const LiveEventScheduleConfig& entry) {
  saved.isActive = true;
  saved.lastJoinedEventId = OccurrenceId(typeName, entry.startTimeInSec);
  saved.startTimeInSec = entry.isLimitedDuration ? Now() : entry.startTimeInSec;
  saved.endTimeInSec = entry.isLimitedDuration ? saved.startTimeInSec + entry.limitDurationInSec : entry.endTimeInSec;
  saved.uniqueId = OccurrenceId(typeName, saved.startTimeInSec);
}

bool EndIfExpired(ScheduledLiveEventData& saved) {
  // A window is over in the very second of its end. An inactive record gives false, so an end is
  // reported once.
  if (!saved.isActive || saved.endTimeInSec > Now()) return false;
  saved.isActive = false;
  saved.startTimeInSec = saved.endTimeInSec = 0;
  return true;
}

LiveEventManager::Schedule DebugEntry(std::string_view kind, std::string typeName, int64_t duration,
                                      std::string theme) {
  return std::make_shared<LiveEventScheduleConfig>(LiveEventScheduleConfig{.liveEventType = std::string(kind),
                                                                           .type = std::move(typeName),
                                                                           .themeId = std::move(theme),
                                                                           .isLimitedDuration = true,
                                                                           .limitDurationInSec = duration,
                                                                           .startTimeInSec = Now(),
                                                                           .endTimeInSec = Now() + duration});
}

}  // namespace ScheduleRules
