#include "events/spa_rush/lo_spa_rush_manager.h"

#include "engine/core/not_built.h"

void LOSpaRushManager::DoInitialize() { NOT_BUILT(); }
void LOSpaRushManager::OnPlayerDataLoaded() { NOT_BUILT(); }
Task<> LOSpaRushManager::CheckSchedule() {
  NOT_BUILT();
  co_return;
}
void LOSpaRushManager::DoUpdate(float dtSec) { NOT_BUILT(); }
bool LOSpaRushManager::IsLiveOpsAvailable() const {
  NOT_BUILT();
  return false;
}
bool LOSpaRushManager::ShouldShowEventStartPopup() const {
  NOT_BUILT();
  return false;
}
bool LOSpaRushManager::ShouldShowEventEndPopup() const {
  NOT_BUILT();
  return false;
}
void LOSpaRushManager::AddSpaRushPoints(int points) { NOT_BUILT(); }
bool LOSpaRushManager::IsMilestoneReached() const {
  NOT_BUILT();
  return false;
}
int LOSpaRushManager::GetCurrentPoint() const {
  NOT_BUILT();
  return 0;
}
int LOSpaRushManager::GetRequiredPoint() const {
  NOT_BUILT();
  return 0;
}
float LOSpaRushManager::GetMilestoneProgress(int milestoneIdx) const {
  NOT_BUILT();
  return 0;
}
float LOSpaRushManager::GetOverallProgress() const {
  NOT_BUILT();
  return 0;
}
std::vector<PlayerCurrency> LOSpaRushManager::GetCurrentMilestoneRewards() const {
  NOT_BUILT();
  return {};
}
Task<> LOSpaRushManager::MilestoneReachedFlow() {
  NOT_BUILT();
  co_return;
}
Task<bool> LOSpaRushManager::ClaimMilestoneReward() {
  NOT_BUILT();
  co_return false;
}
void LOSpaRushManager::AdvanceMilestone() { NOT_BUILT(); }
void LOSpaRushManager::OnEventEnded() { NOT_BUILT(); }
TimeSpan LOSpaRushManager::GetRemainingTime() const {
  NOT_BUILT();
  return {};
}
void LOSpaRushManager::ResetData() { NOT_BUILT(); }
