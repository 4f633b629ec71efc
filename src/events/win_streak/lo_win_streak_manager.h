// The win streak event: every won level that moves the saga on scores a point, a lost one costs them all, and at
// each milestone the player takes its prize, which ends the event, or plays on for the next. The first event a
// player meets is a preset one of fixed length; later ones come from the live-ops schedule.
#pragma once

#include "data/config/live_event_config.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"

struct LOWinStreakData;
struct PlayerCurrency;

class LOWinStreakManager {
 public:
  static constexpr const char* kLiveOpsName = "streak_journey";

  // --- Queries
  bool IsLiveOpsUnlocked() const;
  bool HasDoneFTUE() const;
  // Counts and shows: running, or ended and not yet closed.
  bool IsLiveOpsAvailable() const;
  bool ShouldShowTeaserBadge() const;
  bool ShouldShowTeaserPopup() const;
  bool ShouldShowEventStartPopup() const;
  bool ShouldShowEventEndPopup() const;
  int GetCurrentPoint() const;
  int GetRequiredPoint() const;
  int GetGrandPrizeRequiredPoint() const;
  // A negative index means the milestone aimed at.
  float GetMilestoneProgress(int milestoneIdx = -1) const;
  // Each milestone takes an equal share of the bar, whatever its points.
  float GetOverallProgress() const;
  bool IsMilestoneReached() const;
  // Zero when no win streak runs; below zero after the end until the end step has run.
  TimeSpan GetRemainingTime() const;
  // The milestones of the event in force; empty when its tables have none.
  const std::vector<LOMilestone>& Milestones() const;
  int MilestoneCount() const;
  // The milestone aimed at, within the table: a saved one past its end aims at the last.
  int CurrentMilestoneIndex() const;

  // --- Commands
  void DoInitialize();
  void OnPlayerDataLoaded();
  void DoUpdate(float dtSec);
  // Starts, goes on with or ends the event by the live-event schedule.
  Task<> CheckSchedule();
  Task<> TryToStartScheduledLiveEvent();
  void AddWinStreak();
  void LoseWinStreak();
  // Opens the main popup at a reached milestone, which leads the player through the choice or the claim.
  Task<> MilestoneReachedFlow();
  // Plays on for the next milestone, giving up this one's prize.
  void AdvanceMilestone();
  void ClaimMilestoneReward();
  void OnEventEnded();
  Task<> CheckScheduledLiveOps();
  Task<> OnFinishDownloadBundle();
  void ResetData();

  bool pointChanged = false;
  bool assetLoaded = false;

 private:
  LOWinStreakData& Data() const;
  const LOWinStreakConfig& Config() const;
  void PickMilestoneConfig();
  void ClearEventFields();
  Task<> LoadAssets();
  int TrackingSegment() const;
  Task<> ShowClaim(int milestoneIdx, std::vector<PlayerCurrency> shown, std::vector<PlayerCurrency> furniture);

  LOMilestoneConfig milestoneConfig;  // A copy: a new configuration replaces the tables it came from.
  float updateBuffer = 0;
};
