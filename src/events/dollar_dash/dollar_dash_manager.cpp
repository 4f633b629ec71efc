#include "events/dollar_dash/dollar_dash_manager.h"

#include "engine/core/not_built.h"

void DollarDashManager::DoInitialize() { NOT_BUILT(); }
void DollarDashManager::OnPlayerDataLoaded() { NOT_BUILT(); }
Task<> DollarDashManager::CheckSchedule() {
  NOT_BUILT();
  co_return;
}
void DollarDashManager::DoUpdate(float dtSec) { NOT_BUILT(); }
void DollarDashManager::OnLevelEnd(const std::vector<LevelReward>& rewards) { NOT_BUILT(); }
void DollarDashManager::OnDoubleLevelReward(PlayerCurrency currency) { NOT_BUILT(); }
bool DollarDashManager::IsFeatureUnlocked() const {
  NOT_BUILT();
  return false;
}
bool DollarDashManager::IsLiveOpsAvailable() const {
  NOT_BUILT();
  return false;
}
bool DollarDashManager::ShouldShowTeaser() const {
  NOT_BUILT();
  return false;
}
bool DollarDashManager::ShouldShowTeaserBadge() const {
  NOT_BUILT();
  return false;
}
bool DollarDashManager::ShouldResurface() {
  NOT_BUILT();
  return false;
}
bool DollarDashManager::CanClaimReward() const {
  NOT_BUILT();
  return false;
}
Task<> DollarDashManager::MilestoneReachedFlow() {
  NOT_BUILT();
  co_return;
}
Task<> DollarDashManager::ClaimMilestoneReward() {
  NOT_BUILT();
  co_return;
}
std::vector<PlayerCurrency> DollarDashManager::ClaimReward(std::vector<PlayerCurrency>& randomFurnitureRewards) {
  NOT_BUILT();
  return {};
}
void DollarDashManager::OnEventEnded() { NOT_BUILT(); }
Task<> DollarDashManager::OnFinishDownloadBundle() {
  NOT_BUILT();
  co_return;
}
float DollarDashManager::GetCurrentProgressPercentage() const {
  NOT_BUILT();
  return 0;
}
float DollarDashManager::GetOverallProgressPercentage() const {
  NOT_BUILT();
  return 0;
}
std::string DollarDashManager::GetProgressText() const {
  NOT_BUILT();
  return "0/0";
}
int64_t DollarDashManager::GetTimeRemaining() const {
  NOT_BUILT();
  return 0;
}
bool DollarDashManager::ReachedLastMilestone() const {
  NOT_BUILT();
  return false;
}
bool DollarDashManager::HasClaimAllRewards() const {
  NOT_BUILT();
  return false;
}
void DollarDashManager::ResetData() { NOT_BUILT(); }
void DollarDashManager::DebugSetCurrentEventEnd(int64_t endTime) { NOT_BUILT(); }
