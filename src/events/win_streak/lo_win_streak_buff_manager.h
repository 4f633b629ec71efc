// The win streak whose milestones are buffs: each won level that moves the saga on scores a point, and every
// milestone reached makes the item stations or the customer stations faster, or both buffs last longer, in each
// later level played with the streak at stake. A lost level costs every point. Nothing is deposited: the buffs are
// the whole prize. A scheduled variant runs with the live-ops schedule; a static one, chosen by an A/B switch, runs
// without end.
#pragma once

#include "data/config/live_event_config.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"

struct LOWinStreakBuffData;

// The total of one kind of buff.
struct LOWinStreakBuffInfo {
  LOWinStreakBuffRewardType type{};
  double value = 0;  // The share of the duration saved, 0.2 for a fifth.
  int32_t durationSec = 0;
  bool isDurationExtended = false;
};

class LOWinStreakBuffManager {
 public:
  static constexpr const char* kLiveOpsName = "win_streak_buff";

  // --- Queries
  bool IsLiveOpsAvailable() const;
  bool ShouldShowEventStartPopup() const;
  bool ShouldShowEventEndPopup() const;
  bool IsMilestoneReached() const;
  int GetCurrentPoint() const;
  // A negative index means the milestone aimed at.
  int GetRequiredPoint(int milestoneIndex = -1) const;
  int GetGrandPrizeRequiredPoint() const;
  // Negative arguments mean the milestone aimed at and the current points.
  float GetMilestoneProgress(int milestoneIdx = -1, int point = -1) const;
  // Each milestone takes an equal share of the bar, whatever its points.
  float GetOverallProgress() const;
  float GetTotalProgress() const;
  // The grand prize is reached.
  bool IsMilestoneCompleted() const;
  // Zero when the buff is not available.
  TimeSpan GetRemainingTime() const;
  // Nothing when the buffs reached give that kind no time or no saving.
  std::optional<LOWinStreakBuffInfo> GetBuffTotal(LOWinStreakBuffRewardType type) const;
  std::optional<LOWinStreakBuffInfo> GetBuffTotal(int winStreakCount, LOWinStreakBuffRewardType type) const;
  // The item buff, then the station buff, of those that the points give.
  std::vector<LOWinStreakBuffInfo> GetBuffInfoList(int winStreakCount) const;
  std::string GetBuffDescText(const LOWinStreakBuffInfo& buffInfo) const;
  const LOWinStreakBuffRewardConfig& GetCurrentMilestoneReward() const;
  const std::vector<LOWinStreakBuffRewardConfig>& Milestones() const { return config.milestoneConfig; }
  int MilestoneCount() const { return static_cast<int>(Milestones().size()); }
  // The theme of the pictures: the schedule's, or the static configuration's.
  std::string Theme() const;
  bool UsesStaticVariant() const { return useStaticWinStreakBuff; }

  // --- Commands
  void OnPlayerDataLoaded();
  void DoInitialize();
  void DoUpdate(float dtSec);
  Task<> CheckSchedule();
  void AddWinStreakBuffPoints(int points);
  void AdvanceMilestone();
  void LoseWinStreakBuff();
  // Sets the buff timers of a level from the points, before they start.
  void RegisterBuffDuration();
  // The buffs need no claim: this only lets the player close what is open.
  Task<> MilestoneReachedFlow();
  void OnEventEnded();
  void ResetData();
  void ClaimMilestoneReward() {}

  bool pointChanged = false;
  bool assetLoaded = false;
  int milestoneIndexWhenEnterLevel = 0;
  bool buffTimerActive = false;
  std::array<float, 2> buffTimeRemaining{};  // Seconds left of the item buff and the station buff.
  LOWinStreakBuffScheduleConfig config;      // A copy: a new configuration replaces the tables it came from.

 private:
  LOWinStreakBuffData& Data() const;
  void PickConfig();
  void StartInstance(int segment, std::string theme);
  Task<> LoadAssets();

  float updateBuffer = 0;
  bool useStaticWinStreakBuff = false;
};
