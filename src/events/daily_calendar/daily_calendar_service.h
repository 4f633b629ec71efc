// The daily login rewards: a cycle of entries, one claimable each 24 hours from the cycle's start, a streak that a
// missed day breaks, and the advert that keeps it.
#pragma once

#include "commerce/currency/player_currency.h"
#include "data/db/event_rows.h"

ENUM(DailyEntryState, None, Claimed, Claimable, NotClaimable, Missed);

// The current cycle's rows, by entry id; what the windows show.
struct DailyCalendarWindowData {
  std::vector<std::optional<DailyCalendarDB>> Configs;
};

class DailyCalendarService {
 public:
  static constexpr int kCycleDays = 21;

  // Repairs an old save and starts a new cycle when the last one is over or none has begun.
  void InitialCheck();
  // Today's day of the cycle, from 1: each begins 24 hours after the one before.
  int GetCalendarClaimDay() const;
  bool ClaimAvailable() const;
  DailyEntryState GetDailyEntryState(int id) const;
  DailyCalendarWindowData GetDailyCalendarData() const;
  // Empty when the cycle has no such entry.
  PlayerCurrency GetEntryReward(int id) const;
  bool IsSpecial(int id) const;
  void Claim(int id, const std::function<void()>& afterClaim);
  void RestartCycle();
  TimeSpan GetCalendarEndTime() const;
  // The first entry of the week that the short calendar shows.
  int GetShortOffset() const;
  bool IsUnlocked() const;
  // The rows of the cycle being played.
  int CycleRowCount() const;
};
