// The collection book: VIPs to invite, customers to level up, managers to hire, and the rewards for full groups.
#pragma once

#include <map>

#include "commerce/currency/serializable_player_currency.h"
#include "engine/core/task.h"
#include "meta/collection_book/collection_book_info.h"

class CollectionBookManager {
 public:
  static constexpr int GROUP_MAX_MEMBER = 4;

  using VIPRow = std::shared_ptr<const CollectionBookVIPDB>;
  using CustomerGroups = std::map<int, std::vector<CustomerGeneralInfo>>;
  using ManagerGroups = std::map<int, std::vector<ManagerGeneralInfo>>;

  void DoInitialize();
  void OnPlayerDataLoaded();
  bool IsCollectionBookFeatureUnlocked() const;
  bool IsCollectionVIPFeatureUnlocked() const;
  bool IsAssetsReady() const;
  // Reports the missions that the level just completed has started or finished.
  void CheckFeatureProgression();

  // --- VIPs. Their keys must come from the VIP table.
  void UpdateVIPUnlockProgress(VIPUnlockType unlockType, int64_t addProgress, bool updateRecentAddedProgress);
  const VIPGeneralInfo& GetVIPGeneralInfo(std::string_view infoKey) const;
  bool IsVIPUnlocked(std::string_view infoKey) const;
  bool IsVIPUnlockable(std::string_view infoKey) const;
  bool IsVIPFavorite(std::string_view infoKey) const;
  bool HasUnlockableVIP() const;
  bool HasUnlockedVIP() const;
  bool HasSpawnedVIPOnce() const;
  bool TryUnlockVIP(std::string_view infoKey);
  // A toggle; true when this VIP is the favourite afterwards.
  bool SetVIPFavorite(std::string_view infoKey);
  VIPRow GetVIPFavorite() const;
  std::vector<VIPRow> GetEligibleAndAvailableVIPs(WinType winType) const;
  // Those invited and not yet seen.
  std::vector<VIPRow> GetGuaranteedSpawnVIP() const;
  void ResetSessionVIPInviteNotif();

  // --- Customers. An unknown key gives null or false.
  const CustomerGeneralInfo* GetCustomerGeneralInfo(std::string_view prefabKey) const;
  void AddCustomerEncounterExp(std::string_view prefabKey);
  bool CustomerCanLevelUp(std::string_view prefabKey) const;
  bool HasAnyCustomerToLevelUp() const;
  bool TryLevelUpCustomer(std::string_view prefabKey);
  const CustomerGroups& GetGroupedCustomers() const { return groupedCustomers; }
  // In page order, wrapping round; empty for an unknown key.
  std::string GetNextCustomerKeyInGroupedCustomers(std::string_view currentKey, bool& isTLS) const;
  std::string GetPrevCustomerKeyInGroupedCustomers(std::string_view currentKey, bool& isTLS) const;
  bool CanClaimCustomerGroupRewards(int groupId) const;
  bool IsCustomerGroupRewardClaimed(int groupId) const;
  bool HasClaimableCustomerGroupRewards() const;
  bool TryClaimCustomerGroupReward(int groupId);

  // --- Managers. An unknown id gives null.
  const ManagerGeneralInfo* GetManagerGeneralInfo(int managerId) const;
  const ManagerGeneralInfo* GetManagerTLSGeneralInfo(int managerId) const;
  const ManagerGroups& GetGroupedManager() const { return groupedManagers; }
  const ManagerGroups& GetGroupedManagerTLS() const { return groupedManagersTLS; }
  bool IsManagerHired(int id, bool isTLS) const;
  bool CanClaimManagerGroupRewards(int groupId, bool isTLS) const;
  bool IsManagerGroupRewardClaimed(int groupId, bool isTLS) const;
  bool HasClaimableManagerGroupRewards() const;
  bool TryClaimManagerGroupReward(int groupId, bool isTLS);

  // In table order, and rebuilt whenever the save is loaded.
  std::vector<VIPGeneralInfo> vipCachedInfo;
  std::vector<CustomerGeneralInfo> customerCachedInfo;
  std::vector<ManagerGeneralInfo> managerCachedInfo;
  std::vector<ManagerGeneralInfo> managerTLSCachedInfo;

 private:
  void LoadVIPs();
  void LoadCustomers();
  void LoadManagers();
  void LoadTLSManagers();
  bool RecordVIPMissionStarts();
  bool RecordManagerMission();
  std::string NeighbourKey(std::string_view currentKey, int step, bool& isTLS) const;

  std::shared_ptr<const struct CollectionBookConfig> config;
  CustomerGroups groupedCustomers;
  ManagerGroups groupedManagers;
  ManagerGroups groupedManagersTLS;
  std::vector<std::string> groupedCustomersKeyList;
};
