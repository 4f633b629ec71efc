#include "meta/collection_book/collection_book_manager.h"

#include "engine/core/not_built.h"

void CollectionBookManager::DoInitialize() { NOT_BUILT(); }

void CollectionBookManager::OnPlayerDataLoaded() { NOT_BUILT(); }

bool CollectionBookManager::IsCollectionBookFeatureUnlocked() const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::IsCollectionVIPFeatureUnlocked() const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::IsAssetsReady() const {
  NOT_BUILT();
  return {};
}

void CollectionBookManager::CheckFeatureProgression() { NOT_BUILT(); }

void CollectionBookManager::UpdateVIPUnlockProgress(VIPUnlockType unlockType, int64_t addProgress,
                                                    bool updateRecentAddedProgress) {
  NOT_BUILT();
}

auto CollectionBookManager::GetVIPGeneralInfo(std::string_view infoKey) const -> const VIPGeneralInfo& {
  NOT_BUILT();
  static const VIPGeneralInfo none{};
  return none;
}

bool CollectionBookManager::IsVIPUnlocked(std::string_view infoKey) const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::IsVIPUnlockable(std::string_view infoKey) const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::IsVIPFavorite(std::string_view infoKey) const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::HasUnlockableVIP() const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::HasUnlockedVIP() const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::HasSpawnedVIPOnce() const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::TryUnlockVIP(std::string_view infoKey) {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::SetVIPFavorite(std::string_view infoKey) {
  NOT_BUILT();
  return {};
}

auto CollectionBookManager::GetVIPFavorite() const -> VIPRow {
  NOT_BUILT();
  return {};
}

auto CollectionBookManager::GetEligibleAndAvailableVIPs(WinType winType) const -> std::vector<VIPRow> {
  NOT_BUILT();
  return {};
}

auto CollectionBookManager::GetGuaranteedSpawnVIP() const -> std::vector<VIPRow> {
  NOT_BUILT();
  return {};
}

void CollectionBookManager::ResetSessionVIPInviteNotif() { NOT_BUILT(); }

auto CollectionBookManager::GetCustomerGeneralInfo(std::string_view prefabKey) const -> const CustomerGeneralInfo* {
  NOT_BUILT();
  return {};
}

void CollectionBookManager::AddCustomerEncounterExp(std::string_view prefabKey) { NOT_BUILT(); }

bool CollectionBookManager::CustomerCanLevelUp(std::string_view prefabKey) const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::HasAnyCustomerToLevelUp() const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::TryLevelUpCustomer(std::string_view prefabKey) {
  NOT_BUILT();
  return {};
}

std::string CollectionBookManager::GetNextCustomerKeyInGroupedCustomers(std::string_view currentKey,
                                                                        bool& isTLS) const {
  NOT_BUILT();
  return {};
}

std::string CollectionBookManager::GetPrevCustomerKeyInGroupedCustomers(std::string_view currentKey,
                                                                        bool& isTLS) const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::CanClaimCustomerGroupRewards(int groupId) const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::IsCustomerGroupRewardClaimed(int groupId) const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::HasClaimableCustomerGroupRewards() const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::TryClaimCustomerGroupReward(int groupId) {
  NOT_BUILT();
  return {};
}

auto CollectionBookManager::GetManagerGeneralInfo(int managerId) const -> const ManagerGeneralInfo* {
  NOT_BUILT();
  return {};
}

auto CollectionBookManager::GetManagerTLSGeneralInfo(int managerId) const -> const ManagerGeneralInfo* {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::IsManagerHired(int id, bool isTLS) const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::CanClaimManagerGroupRewards(int groupId, bool isTLS) const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::IsManagerGroupRewardClaimed(int groupId, bool isTLS) const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::HasClaimableManagerGroupRewards() const {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::TryClaimManagerGroupReward(int groupId, bool isTLS) {
  NOT_BUILT();
  return {};
}

void CollectionBookManager::LoadVIPs() { NOT_BUILT(); }

void CollectionBookManager::LoadCustomers() { NOT_BUILT(); }

void CollectionBookManager::LoadManagers() { NOT_BUILT(); }

void CollectionBookManager::LoadTLSManagers() { NOT_BUILT(); }

bool CollectionBookManager::RecordVIPMissionStarts() {
  NOT_BUILT();
  return {};
}

bool CollectionBookManager::RecordManagerMission() {
  NOT_BUILT();
  return {};
}

std::string CollectionBookManager::NeighbourKey(std::string_view currentKey, int step, bool& isTLS) const {
  NOT_BUILT();
  return {};
}
