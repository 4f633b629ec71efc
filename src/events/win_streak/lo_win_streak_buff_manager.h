// The win streak whose milestones are buffs.
#pragma once

#include "engine/core/task.h"

enum class LOWinStreakBuffRewardType : int32_t;

// The total of one kind of buff.
struct LOWinStreakBuffInfo {
  LOWinStreakBuffRewardType type{};
  double value = 0;
  int32_t durationSec = 0;
  bool isDurationExtended = false;
};

class LOWinStreakBuffManager {
 public:
  // Starts, goes on with or ends the event by the live-event schedule.
  Task<> CheckSchedule() {
    NOT_BUILT();
    return {};
  }
  bool IsLiveOpsAvailable() const;
  bool ShouldShowEventStartPopup() const {
    NOT_BUILT();
    return false;
  }
  std::optional<LOWinStreakBuffInfo> GetBuffTotal(LOWinStreakBuffRewardType type) const {
    NOT_BUILT();
    return {};
  }
  std::array<float, 2> buffTimeRemaining{};  // Seconds left of the item buff and the station buff.
  void DoInitialize() { NOT_BUILT(); }
  void DoUpdate(float dtSec) { NOT_BUILT(); }
  int milestoneIndexWhenEnterLevel = 0;
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  std::string GetBuffDescText(const LOWinStreakBuffInfo& buffInfo) const {
    NOT_BUILT();
    return {};
  }
  void AddWinStreakBuffPoints(int points) { NOT_BUILT(); }
  void RegisterBuffDuration() { NOT_BUILT(); }
  void LoseWinStreakBuff() { NOT_BUILT(); }
  bool IsMilestoneCompleted() const {
    NOT_BUILT();
    return {};
  }
  bool buffTimerActive = false;
};
