/*
 * Derives the whole calendar from a few saved values: the cycle's number and start time, the day
 * of the last claim, the count of claimed entries and the broken-streak flag. InitialCheck brings
 * these up to date and should run before the others are read for display. Claim moves them forward
 * by one entry, and RestartCycle puts them back to the beginning of the next cycle.
 */
#include "events/daily_calendar/daily_calendar_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"

namespace {

constexpr int kDaysInWeek = 7;
constexpr int kLastWeekOffset = 14;

DailyCalendarData& Data() { return G::userData->DailyCalendarData; }

const std::vector<DailyCalendarDB>& Rows() { return G::dbService->db->dailyCalendarDBs; }

}  // namespace

int DailyCalendarService::CycleRowCount() const {
  return static_cast<int>(std::ranges::count(Rows(), Data().CycleCount, &DailyCalendarDB::cycle));
}

void DailyCalendarService::InitialCheck() {
  DailyCalendarData& data = Data();
  const int day = GetCalendarClaimDay();
  // The cycle is over once its own rows are used up, whatever other cycles the table holds.
  if (data.CalendarCycleStart == 0 || day > CycleRowCount() || !data.ClaimedDays.empty()) RestartCycle();
  // A gap of 2 means one whole day was skipped: last claim on day 3 and today day 5 breaks the
  // streak, today day 4 does not. The day is computed afresh because RestartCycle may have moved
  // the start, and a LastClaimDay of 0 has no streak to break.
  if (data.LastClaimDay >= 1 && GetCalendarClaimDay() - data.LastClaimDay >= 2) data.isReset = true;
}

int DailyCalendarService::GetCalendarClaimDay() const {
  const TimeSpan since = G::time->NowDateTime() - DateTime::FromUnixSeconds(Data().CalendarCycleStart);
  // Counts whole days passed: 23 hours after the start is still day 1, 24 hours is day 2.
  return since.Days() + 1;
}

bool DailyCalendarService::ClaimAvailable() const { return Data().LastClaimDay < GetCalendarClaimDay(); }

DailyEntryState DailyCalendarService::GetDailyEntryState(int id) const {
  const DailyCalendarData& data = Data();
  // ClaimedEntry is both the number of entries claimed and the id of the next one. At 3, entries 0
  // to 2 are claimed, 3 is the current one and 4 onwards must wait.
  if (id < data.ClaimedEntry) return DailyEntryState::Claimed;
  if (id > data.ClaimedEntry) return DailyEntryState::NotClaimable;
  if (data.isReset) return DailyEntryState::Missed;
  return ClaimAvailable() ? DailyEntryState::Claimable : DailyEntryState::NotClaimable;
}

DailyCalendarWindowData DailyCalendarService::GetDailyCalendarData() const {
  DailyCalendarWindowData data;
  // Sized by the whole table so that a row's id can serve as its index; slots without a row in
  // this cycle stay empty.
  data.Configs.resize(Rows().size());
  for (const DailyCalendarDB& row : Rows()) {
    if (row.cycle == Data().CycleCount && row.id >= 0 && row.id < std::ssize(data.Configs)) data.Configs[row.id] = row;
  }
  return data;
}

PlayerCurrency DailyCalendarService::GetEntryReward(int id) const {
  for (const DailyCalendarDB& row : Rows()) {
    if (row.cycle == Data().CycleCount && row.id == id) return row.reward;
  }
  return PlayerCurrency::Empty();
}

bool DailyCalendarService::IsSpecial(int id) const {
  for (const DailyCalendarDB& row : Rows()) {
    if (row.cycle == Data().CycleCount && row.id == id) return row.isSpecial;
  }
  return false;
}

void DailyCalendarService::Claim(int id, const std::function<void()>& afterClaim) {
  DailyCalendarData& data = Data();
  // The counter moves by one whatever the id, so the caller must pass the entry that is due.
  ++data.ClaimedEntry;
  data.LastClaimDay = GetCalendarClaimDay();
  const PlayerCurrency reward = GetEntryReward(id);
  G::playerCurrencyService->TryDeposit(reward, CurrencyOperationContext::DailyCalendarClaim(id));
  // Saved before the callback runs, so the callback already sees the entry as claimed.
  G::Save(true);
  if (afterClaim) afterClaim();
  G::gameSupport->trackingHandler->TrackClaimFreeDailyReward(data.LastClaimDay, {reward});
}

// Cycles repeat from the first once the table has no next one. The next save writes the new cycle.
void DailyCalendarService::RestartCycle() {
  DailyCalendarData& data = Data();
  data.ClaimedDays.clear();
  ++data.CycleCount;
  if (std::ranges::find(Rows(), data.CycleCount, &DailyCalendarDB::cycle) == Rows().end()) data.CycleCount = 1;
  data.CalendarCycleStart = G::time->NowUnixTimeStamp();
  // 0 lies below day 1, so the first entry of the new cycle can be claimed at once.
  data.LastClaimDay = 0;
  data.ClaimedEntry = 0;
  data.isReset = false;
}

TimeSpan DailyCalendarService::GetCalendarEndTime() const {
  return DateTime::FromUnixSeconds(Data().CalendarCycleStart) - G::time->NowDateTime() + TimeSpan::FromDays(kCycleDays);
}

int DailyCalendarService::GetShortOffset() const {
  // Integer division rounds down to the start of a week: 5 gives 0, 9 gives 7. After all 21
  // entries it would give 21, and the clamp keeps the last week, from 14, on show.
  return std::clamp(Data().ClaimedEntry / kDaysInWeek * kDaysInWeek, 0, kLastWeekOffset);
}

bool DailyCalendarService::IsUnlocked() const {
  // Strictly greater: a highest level equal to the configured one does not unlock the calendar
  // yet.
  return G::sagaMapService->GetMaxTotalUnlockedLevel() > G::gameConfig->generalConfig.dailyCalendarUnlockLevel;
}
