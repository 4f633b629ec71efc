// The saved state of the standing features: calendar, streaks, wheel, cards, bingo, teams and the mini game.
#pragma once

#include <deque>

#include "engine/core/date_time.h"
#include "engine/core/fields.h"

struct DailyCalendarData {
  int32_t CycleCount = 0;
  std::deque<bool> ClaimedDays;
  int64_t CalendarCycleStart = 0;  // Unix seconds.
  int32_t LastClaimDay = 0;
  int32_t ClaimedEntry = 0;
  bool isReset = false;
  FIELDS(CycleCount, ClaimedDays, CalendarCycleStart, LastClaimDay, ClaimedEntry, isReset)
};

struct WinStreakEntry {
  int32_t Group = 0;
  int32_t WinCount = 0;
  int32_t ResetCount = 0;
  DateTime StartedThisReset;  // Not saved.
  FIELDS(Group, WinCount, ResetCount)
};

struct PlayerWinStreak {
  WinStreakEntry Entry;
  DateTime StartTime;  // Not saved.
  bool WinningStreakAtStake = false;
  bool winStreakStarted = false;
  FIELDS(Entry, WinningStreakAtStake, winStreakStarted)
};

struct VipWinStreakData {
  int32_t winStreakPoint = 0;
  int32_t currentWinStreakMilestoneIndex = 0;
  bool winStreakAtStake = false;
  FIELDS(winStreakPoint, currentWinStreakMilestoneIndex, winStreakAtStake)
};

struct SpecialCustomerUserData {
  int32_t vipProgress = 0;
  FIELDS(vipProgress)
};

// The outcome of the next spin, decided before the wheel turns. A LayoutIndex of -1 means that none is decided, and is
// what a save without one reads as, so that a missing entry can never pass for layout 0, slice 0.
struct LotteryWheelEntry {
  static constexpr int32_t None = -1;
  int32_t LayoutIndex = None;
  int32_t VictoryIndex = 0;
  FIELDS(LayoutIndex, VictoryIndex)
};

struct LotteryWheelData {
  LotteryWheelEntry Entry;
  int64_t LastFreeSpinTime = 0;  // Unix seconds.
  int32_t SpinIndex = 0;
  std::vector<int32_t> RewardSequence;
  int32_t GuaranteedRepeats = 0;
  int32_t GuaranteedSpins = 0;
  int64_t GuaranteedStartDate = 0;  // Unix seconds.
  int32_t AdProgress = 0;
  int64_t LastSpinTime = 0;
  int32_t spinFreeCount = 0;
  int32_t spinRVCount = 0;
  int32_t spinPaidCount = 0;
  int32_t spinWheelCyclesCount = 0;
  bool isUnlocked = false;
  bool trackedStarted = false;
  FIELDS(Entry, LastFreeSpinTime, SpinIndex, RewardSequence, GuaranteedRepeats, GuaranteedSpins, GuaranteedStartDate,
         AdProgress, LastSpinTime, spinFreeCount, spinRVCount, spinPaidCount, spinWheelCyclesCount, isUnlocked,
         trackedStarted)
};

struct CardCollectionData {
  int32_t cardId = 0;
  int32_t count = 0;
  FIELDS(cardId, count)
};

struct CardCollectionCache {
  std::vector<CardCollectionData> CardCollection;
  std::vector<int32_t> BoughtCollectionChests;
  std::vector<int32_t> NewCards;
  std::vector<int32_t> CollectionsClaimed;
  FIELDS(CardCollection, BoughtCollectionChests, NewCards, CollectionsClaimed)
};

struct BingoCache {
  int64_t Id = 0;
  std::string Collection;
  std::vector<int32_t> Grid;
  std::vector<int32_t> Sequence;
  int32_t SequenceIndex = 0;
  std::vector<int32_t> SetItems;
  std::vector<int32_t> SetItemSequence;
  int64_t ValidUntil = 0;
  int64_t TeamChips = 0;
  int32_t TokensSpentBackup = 0;
  int64_t CurrentPoints = 0;
  int64_t AdditionalTokensEarned = 0;
  int32_t ConvertedItems = 0;
  int32_t SetsCompleted = 0;  // Full sets claimed in this bingo, which the team's member rows count.
  FIELDS(Id, Collection, Grid, Sequence, SequenceIndex, SetItems, SetItemSequence, ValidUntil, TeamChips,
         TokensSpentBackup, CurrentPoints, AdditionalTokensEarned, ConvertedItems, SetsCompleted)
};

struct PlayerProfile {
  std::string Name;
  int32_t BadgeIndex = 0;
  FIELDS(Name, BadgeIndex)
};

struct PlayerTeamInfo {
  DateTime TimeUpdated;  // Not saved.
  PlayerProfile Profile;
  bool TeamsTutorialPlayer = false;
  bool JoinTeamTutorialPlayed = false;
  FIELDS(Profile, TeamsTutorialPlayer, JoinTeamTutorialPlayed)
};

struct FriendsCache {
  std::vector<int32_t> ClaimedFriends;
  int32_t MaxClaimableId = 0;
  FIELDS(ClaimedFriends, MaxClaimableId)
};

struct MiniGameData {
  bool hasCheckedEligibility = false;
  bool eligibleToPlay = false;
  int32_t currentStage = 0;
  FIELDS(hasCheckedEligibility, eligibleToPlay, currentStage)
};
