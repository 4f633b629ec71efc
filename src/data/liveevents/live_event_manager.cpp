// The schedule and its live ops. The weekly sales are in scheduled_offers.cpp.
#include "data/liveevents/live_event_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "assets/bundle_download_manager.h"
#include "assets/download_manager.h"
#include "data/config/entry_or_last.h"
#include "data/config/game_config.h"
#include "data/liveevents/schedule_rules.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/payload.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "offers/thematic_offer_manager.h"
#include "server/social_manager.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/popup_handler.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"

using namespace ScheduleRules;

namespace {

// The race badges as the lobby shows them now; a lobby still to come sets its own up.
void LayOutRaceBadges() {
  if (!G::lobbyUI || G::sceneLoader->StageType != StageType::Lobby) return;
  G::lobbyUI->SetupEventBadges();
  G::lobbyUI->SortLeftBadges();
}

// Numbers the current refresh period by whole division, so the number changes once per delay. With
// a delay of 86400, the time 1700000000 gives 19675, and 19676 starts at 1700006400. A delay of 0
// gives 0 and so avoids the division.
int32_t CurrentRefreshPeriod() {
  const int64_t period = Config().delayRefreshLiveEventInSec;
  return period != 0 ? static_cast<int32_t>(Now() / period) : 0;
}

bool HasReachedContentLevel() {
  return G::sagaMapService->GetMaxTotalUnlockedLevel() >= Config().triggerDownloadBundleLevel;
}

// Nothing for a type that this version does not know.
template <class Type>
std::optional<Type> ParseType(const LiveEventScheduleConfig& entry) {
  try {
    // The conversion throws for an unknown name, but a number written as text may get through it,
    // so the range is tested as well: the result indexes arrays of COUNT entries.
    const Type type = Util::ToEnum<Type>(entry.type);
    if (type >= Type::None && type < Type::COUNT) return type;
  } catch (const std::invalid_argument&) {
    // Reported below, like a number out of range.
  }
  Log::Warning("Skipping a live event of the unknown type \"{}\"", entry.type);
  return std::nullopt;
}

// A null answer and a runtime error both come out as an empty list, which GetScheduledLiveEvents
// takes as "nothing new" and not as "no events": the schedule it already holds stays in place.
Task<std::vector<api::LiveEvent>> FetchLiveEvents() {
  try {
    const auto events = co_await Zoq::Social()->GetActiveLiveEvents();
    if (events) co_return *events;
  } catch (const std::runtime_error& error) {
    Log::Warning("The live events could not be fetched: {}", error.what());
  }
  co_return {};
}

Task<> RefreshLobbyIfShown() {
  if (!IsInIdleLobby()) co_return;
  // A refresh already under way in the lobby queue has to finish first, so that two do not run
  // over each other.
  co_await Until([] { return !G::lobbyQueue->queueActive; });
  co_await G::lobbyQueue->RefreshLiveEvents({});
}

// The views point at string literals, so they stay valid. A type without a title gives an empty
// key; GetLiveOpsTitle appends an underscore and the theme to the others.
std::string_view TitleKey(LiveOpsType type) {
  switch (type) {
    case LiveOpsType::CashFrenzy: return "Popup_CashFrenzy_Title";
    case LiveOpsType::CustomerFrenzy: return "Popup_LiveOps_NewCustomerFrenzy_Title";
    case LiveOpsType::WinStreak: return "Popup_WinStreakNew_Title";
    case LiveOpsType::WinStreakBuff: return "Popup_NewStreakBuff_Title";
    default: return "";
  }
}

}  // namespace

// Has to run before whatever calls Saved or PurchaseCount, which index these arrays with at() and
// throw when they are too short. A save with fewer types grows by default records and keeps its
// old ones at their indices, which is why the enum's order must not change.
void LiveEventManager::OnPlayerDataLoaded() {
  UserData& user = *G::userData;
  user.liveEventData.scheduledLiveOpsDatas.resize(ToInt(LiveOpsType::COUNT));
  user.liveEventData.scheduledOfferDatas.resize(ToInt(ScheduledOfferType::COUNT));
  user.IapData.scheduledOfferPurchasesCountArray.resize(ToInt(ScheduledOfferType::COUNT));
}

// Drops the registered schedule but not the player's saved records, so joined events carry on once
// they are listed again. The player data must be loaded by now, because
// InitializeScheduledOfferData reads the saved start times.
void LiveEventManager::Init() {
  activeLiveOps.clear();
  activeScheduledOffers.clear();
  activeThematicOffers.clear();
  activeTimeLimitedSpa = activeEndlessLevel = nullptr;
  InitializeScheduledOfferData();
  TryDownloadAdditionalBundles();
  Detach(GetScheduledLiveEvents(true));
  initialized = true;
}

// Windows are closed before the schedule is cleaned, and both kinds are stored in variables first:
// joined in one condition, an ended live op would keep EndExpiredOffers from running in that tick.
void LiveEventManager::DoTick() {
  if (!IsLiveEventsUnlocked()) return;
  const bool liveOpEnded = EndExpiredLiveOps();
  const bool offerEnded = EndExpiredOffers();
  if (liveOpEnded || offerEnded) CleanupLiveEvents();

  // The period is marked after the fetch is launched, since GetScheduledLiveEvents returns at once
  // when lastRefreshedDay already equals the current period. Once marked here, a fetch that brings
  // nothing is not repeated by the tick until the next period.
  if (const int32_t period = CurrentRefreshPeriod(); lastRefreshedDay != period) {
    Detach(GetScheduledLiveEvents(true));
    lastRefreshedDay = period;
  }
}

// As with the sales, every joined live op ends at its end, whether or not the schedule still lists it.
bool LiveEventManager::EndExpiredLiveOps() {
  bool ended = false;
  // Starts at 1 because 0 is None, which has a slot in the array but is no live op.
  for (int index = 1; index < ToInt(LiveOpsType::COUNT); ++index) {
    const auto type = static_cast<LiveOpsType>(index);
    if (!EndIfExpired(Saved(type))) continue;
    G::lobbyUI->RefreshLiveOpsBadge();
    ended = true;
  }
  return ended;
}

// --- The schedule

Task<> LiveEventManager::GetScheduledLiveEvents(bool checkSchedule) {
  // Returns before the joining and the lobby refresh too, so a second call in a period that is
  // already marked has no effect at all.
  if (lastRefreshedDay == CurrentRefreshPeriod()) co_return;

  const std::vector<api::LiveEvent> events = co_await FetchLiveEvents();
  // Bookkeeping is done just for a list with entries. After an empty one this method leaves
  // lastRefreshedDay alone, and liveEventFetched keeps the result of earlier fetches, so the step
  // below can still join from the schedule held.
  if (!events.empty()) {
    for (const api::LiveEvent& event : events)
      RegisterLiveEvent(event.value, event.activeStartTimeSec, event.activeEndTimeSec);
    // Runs after the whole list is registered, to drop entries that were over on arrival, before
    // anything tries to join them.
    CleanupLiveEvents();
    liveEventFetched = true;
    G::userData->liveEventData.lastRefreshLiveEventTimestamp = Now();
    lastRefreshedDay = CurrentRefreshPeriod();
    G::Save(false);
  }

  if (checkSchedule && liveEventFetched) {
    CheckScheduledLiveEvents();
    co_await WhenAll({G::timeLimitedSpaManager->CheckTimeLimitedSpaEvent(),
                      G::EndlessLevelManager->CheckEndlessLevelEvent(),
                      G::ThematicOfferManager->CheckThematicOfferEvent()});
  }
  co_await RefreshLobbyIfShown();
}

void LiveEventManager::RegisterLiveEvent(std::string_view value, std::string_view startTime, std::string_view endTime) {
  const auto parsed = FromJson<LiveEventScheduleConfig>(value);
  if (!parsed) {
    Log::Warning("Skipping a malformed live event");
    return;
  }
  const Schedule entry = std::make_shared<LiveEventScheduleConfig>(*parsed);
  // A time that cannot be read becomes 0. For a live op or an offer an end of 0 lies in the past,
  // so the next CleanupLiveEvents removes the entry.
  entry->startTimeInSec = ParseInteger(startTime).value_or(0);
  entry->endTimeInSec = ParseInteger(endTime).value_or(0);

  const std::string& kind = entry->liveEventType;
  if (kind == LIVE_EVENT_LIVEOPS && IsLiveEventsUnlocked()) {
    const auto type = ParseType<LiveOpsType>(*entry);
    // try_emplace keeps the entry already held for the type. A later occurrence of the same type
    // therefore takes effect only after CleanupLiveEvents has removed the earlier one and the list
    // is registered again. The spa and the endless level below work the other way round: the last
    // entry replaces the one before.
    if (type && IsLiveEventsSpecificUnlocked(*type)) activeLiveOps.try_emplace(*type, entry);
  } else if (kind == LIVE_EVENT_OFFER && IsLiveEventsUnlocked()) {
    if (const auto type = ParseType<ScheduledOfferType>(*entry)) activeScheduledOffers.try_emplace(*type, entry);
  } else if (kind == LIVE_EVENT_TLS) {
    activeTimeLimitedSpa = entry;
  } else if (kind == LIVE_EVENT_ENDLESS) {
    activeEndlessLevel = entry;
  } else if (kind == LIVE_EVENT_THEMATIC_OFFER) {
    activeThematicOffers.push_back(entry);
  }
}

// Goes through the registered entries and enters the player where CanJoin allows it. It can be
// repeated freely, since a joined occurrence is refused the next time by its id.
void LiveEventManager::CheckScheduledLiveEvents() {
  if (!liveEventFetched) return;
  for (const auto& [type, entry] : activeLiveOps) {
    ScheduledLiveEventData& saved = Saved(type);
    // The time left must exceed the minimum: with a minimum of 3600, an event with 3600 seconds
    // left is passed over and one with 3601 can be joined. Sales have no such test.
    const bool enoughTimeLeft = entry->endTimeInSec - Now() > Config().minDurationToJoinEventInSec;
    if (!enoughTimeLeft || !CanJoin(saved, *entry, GetLiveOpsId(type))) continue;
    Join(saved, EnumName(type), *entry);
    // Join must come first, because the segment is measured back from the start time that it
    // saves, which for an event of limited duration is the moment of joining.
    saved.segment = GetLiveOpsSegmentation(saved.startTimeInSec);
  }
  // GetActiveOffers returns a list of its own, so the map may change while the detached checks
  // run.
  for (const ScheduledOfferType type : GetActiveOffers()) Detach(CheckScheduledOffer(type));
}

// The id has to be built from the entry's own start, as GetLiveOpsId and GetOfferId do, to match
// what Join stored. lastJoinedEventId outlives the window, so an occurrence that was finished or
// ran out is not entered a second time.
bool LiveEventManager::CanJoin(const ScheduledLiveEventData& saved, const LiveEventScheduleConfig& entry,
                               std::string_view id) const {
  return !saved.isActive && saved.lastJoinedEventId != id && (!entry.isLimitedDuration || hasPlayedLevel);
}

// Touches the schedule alone. The player's saved window is closed separately by EndExpiredLiveOps
// and EndExpiredOffers, as a personal window can end at another time than its entry.
void LiveEventManager::CleanupLiveEvents() {
  const auto isOver = [now = Now()](const auto& scheduled) { return scheduled.second->endTimeInSec <= now; };
  std::erase_if(activeLiveOps, isOver);
  std::erase_if(activeScheduledOffers, isOver);
}

// With the test flag on, the level no longer holds events back here, and
// IsLiveEventsSpecificUnlocked then applies its own conditions to each live op. With it off, the
// unlock level decides and that second check lets every type pass.
bool LiveEventManager::IsLiveEventsUnlocked() const {
  return G::gameConfig->abTestConfig.unlockLiveEventBySession || IsScheduledOfferUnlocked();
}

// --- The events' content

void LiveEventManager::TryDownloadAdditionalBundles() {
  // Has no effect until an Init has completed, since initialized is set as its last step.
  if (initialized && HasReachedContentLevel()) Detach(DownloadBundles(false));
}

Task<> LiveEventManager::DownloadBundles(bool forceDownload) {
  // Without force, a second request during a download ends here, so it neither starts another nor
  // repeats the work that follows the first.
  if (IsDownloading() && !forceDownload) co_return;
  auto download = G::bundleDownloadManager->DownloadBundles(Zoq::Download()->headerDataForLO, "LO", forceDownload);
  // A running race neither counts nor shows while the events' bundles download: its badge goes as the download
  // starts, and comes back when it is over, whether or not every bundle came.
  if (IsDownloading()) LayOutRaceBadges();
  const bool complete = co_await std::move(download);
  LayOutRaceBadges();
  if (!complete) co_return;
  // Joining and refreshing wait for a quiet lobby: not loading, no queue running and no popup
  // open.
  co_await Until([] { return IsInIdleLobby() && !G::lobbyQueue->queueActive && !G::popupHandler->HasAnyOpenPopups(); });
  // CheckScheduledOffer joins nothing while the bundles download, so the sales it passed over get
  // another chance now.
  CheckScheduledLiveEvents();
  co_await G::lobbyQueue->RefreshLiveEvents({});
}

bool LiveEventManager::IsDownloading() const {
  return G::bundleDownloadManager->IsDownloading(Zoq::Download()->headerDataForLO);
}

// --- Live ops

bool LiveEventManager::IsLiveEventsSpecificUnlocked(LiveOpsType liveOpsType) const {
  if (!G::gameConfig->abTestConfig.unlockLiveEventBySession) return true;
  const int sessions = G::gameSupport->trackingHandler->trackingData->sessionNumberByTime;
  // The thresholds are indexed by the enum's number, so index 0 belongs to None and CashFrenzy
  // reads index 1.
  if (sessions < EntryOrLast(Config().unlockSession, ToInt(liveOpsType))) return false;
  if (!HasReachedContentLevel() || IsDownloading()) return false;
  if (liveOpsType == LiveOpsType::WinStreak) return G::loWinStreakManager->HasDoneFTUE();
  return liveOpsType != LiveOpsType::CashFrenzy || G::userData->dollarDashData.hasDoneFTUE;
}

// A live op counts as active when it is still scheduled and the player has joined it; either alone
// is not enough. WinStreakBuff has a second way in, by a test flag and its own manager, which
// needs neither a schedule entry nor a saved record.
bool LiveEventManager::IsLiveOpsActive(LiveOpsType liveOps) const {
  if (!initialized) return false;
  if (activeLiveOps.contains(liveOps) && Saved(liveOps).isActive) return true;
  return liveOps == LiveOpsType::WinStreakBuff && G::gameConfig->abTestConfig.useStaticWinStreakBuff &&
         G::loWinStreakBuffManager->IsLiveOpsAvailable();
}

std::vector<LiveOpsType> LiveEventManager::GetActiveLiveOps() const { return TypesOf(activeLiveOps); }

LiveEventManager::Schedule LiveEventManager::GetLiveOpsConfig(LiveOpsType liveOps) const {
  return EntryOf(activeLiveOps, liveOps);
}

ScheduledLiveEventData& LiveEventManager::GetScheduledLiveOpsData(LiveOpsType liveOps) const { return Saved(liveOps); }

std::string LiveEventManager::GetLiveOpsId(LiveOpsType liveOps) const { return OccurrenceIdOf(activeLiveOps, liveOps); }

// Clears just the active flag. The saved times and lastJoinedEventId stay, so the occurrence
// cannot be joined again, and EndIfExpired passes over the record from now on.
bool LiveEventManager::FinishLiveOps(LiveOpsType liveOps) {
  if (!IsLiveOpsActive(liveOps)) return false;
  Saved(liveOps).isActive = false;
  return true;
}

float LiveEventManager::GetLiveOpsSegmentationValue(int64_t liveOpsStartTimeInSec) const {
  const auto& history = G::userData->Progress.LevelPlayedHistories;
  const int64_t windowStart = liveOpsStartTimeInSec - Config().liveOpsSegmentDurationInSec;
  float levels = 0;
  float stars = 0;
  for (auto play = history.rbegin(); play != history.rend(); ++play) {
    if (play->timestamp < windowStart || play->timestamp > liveOpsStartTimeInSec) break;
    ++levels;
    stars += static_cast<float>(play->starAmount);
  }
  // A weighted sum, in which the second multiplier applies to stars and not to a count of levels.
  // With multipliers 1 and 0.5, ten levels with 24 stars give 10 + 12 = 22.
  return Config().liveOpsSegmentMultiplierLevelsPlayed * levels + Config().liveOpsSegmentMultiplierWinLevels * stars;
}

// With thresholds 10 and 20, a value of 9 gives 0, 10 gives 1 and 25 gives 2, which is one more
// than the last threshold's index.
int LiveEventManager::GetLiveOpsSegmentation(int64_t liveOpsStartTimeInSec) const {
  return SegmentOf(GetLiveOpsSegmentationValue(liveOpsStartTimeInSec), Config().liveOpsSegmentValues);
}

// A theme is appended to the key, as in "Popup_CashFrenzy_Title_Spring". Without one, just
// WinStreak and CashFrenzy have a title, and the other types answer with an empty string.
std::string LiveEventManager::GetLiveOpsTitle(LiveOpsType type, std::string_view theme) const {
  if (!theme.empty()) return Zoq::Copy()->GetCopy(fmt::format("{}_{}", TitleKey(type), theme));
  const bool hasPlainTitle = type == LiveOpsType::WinStreak || type == LiveOpsType::CashFrenzy;
  return hasPlainTitle ? Zoq::Copy()->GetCopy(std::string(TitleKey(type))) : "";
}

// --- For the developer tools

Task<> LiveEventManager::DebugStartLiveOps(LiveOpsType liveOps, int64_t duration, std::string theme, int segment) {
  // Assigns over the type's entry, where RegisterLiveEvent would keep the existing one. CanJoin is
  // not asked, so this works during an active occurrence and before a level has been played.
  const Schedule entry = activeLiveOps[liveOps] = DebugEntry(LIVE_EVENT_LIVEOPS, EnumName(liveOps), duration, theme);
  Join(Saved(liveOps), entry->type, *entry);
  Saved(liveOps).segment = segment;
  // This is no coroutine: the joining above is done by the time the call returns, and the returned
  // task covers the lobby refresh alone.
  return RefreshLobbyIfShown();
}

// Moves the ends to three seconds from now instead of clearing the state on the spot. It changes
// the live ops' own data, not the windows kept in scheduledLiveOpsDatas.
void LiveEventManager::DebugFinishAllLiveOps() {
  constexpr int64_t kSecondsLeft = 3;
  const int64_t end = Now() + kSecondsLeft;
  UserData& user = *G::userData;
  if (G::DollarDashManager->IsLiveOpsAvailable()) {
    // The two saved ends and the manager's current end are set together so that they agree.
    user.dollarDashData.endTime = user.dollarDashData.endTimeFTUE = end;
    G::DollarDashManager->DebugSetCurrentEventEnd(end);
  }
  if (G::loWinStreakManager->IsLiveOpsAvailable()) user.loWinStreakData.endTime = end;
  if (G::loSpaRushManager->IsLiveOpsAvailable()) user.loSpaRushData.endTime = end;
  if (G::loWinStreakBuffManager->IsLiveOpsAvailable()) user.loWinStreakBuffData.endTime = end;
}
