// The spa rush: while it runs, the customers served in each won saga level climb a ladder of milestones, each claimed
// in the spa rush popup once reached. It ends when its time runs out or its last milestone is claimed.
#pragma once

#include "commerce/currency/player_currency.h"
#include "data/config/live_event_config.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"

struct LOSpaRushData;

class LOSpaRushManager {
 public:
  static constexpr const char* trackingName = "customer_frenzy";

  void DoInitialize();
  // The save and the configuration are replaced on load: bind them again.
  void OnPlayerDataLoaded();
  // Starts a new occurrence from the schedule when one is due.
  Task<> CheckSchedule();
  void DoUpdate(float dtSec);

  bool IsLiveOpsAvailable() const;
  bool ShouldShowEventStartPopup() const;
  bool ShouldShowEventEndPopup() const;
  void AddSpaRushPoints(int points);
  bool IsMilestoneReached() const;
  int GetCurrentPoint() const;
  int GetRequiredPoint() const;
  // Within one milestone, 0 to 1; a negative index is the current milestone.
  float GetMilestoneProgress(int milestoneIdx) const;
  float GetOverallProgress() const;
  std::vector<PlayerCurrency> GetCurrentMilestoneRewards() const;
  Task<> MilestoneReachedFlow();
  // Grants the current milestone, once, and shows what it gave; runs on by itself. True when it granted.
  Task<bool> ClaimMilestoneReward();
  void AdvanceMilestone();
  void OnEventEnded();
  // Zero when no spa rush runs.
  TimeSpan GetRemainingTime() const;
  void ResetData();

  // The ladder of the running occurrence; empty leaves the event unavailable.
  LOMilestoneConfig milestoneConfig;
  bool assetLoaded = false;
  bool pointChanged = false;

 private:
  LOSpaRushData& Data() const;
  // The saved index, kept on the ladder: a configuration update may have shortened it.
  int CurrentMilestoneIndex() const;
  void BindMilestoneConfig();

  float updateBuffer = 0;
};
