// The saved collection book: VIPs, customers and managers.
#pragma once

#include "engine/core/fields.h"

// Keeps the collection book as plain records whose members are read and changed directly.
// CollectionBookData gathers the lists, and entries are told apart by the key inside them, not by
// their position. The two manager lists share one entry type, so a managerId alone does not say
// which list it came from. A member has to stand in FIELDS to be saved.
struct CollectionBookVIPData {
  std::string infoKey;
  int64_t unlockProgress = 0;
  bool isUnlocked = false;
  bool isFavorite = false;
  int64_t recentAddedProgress = 0;
  bool hasShownInviteNotif = false;
  bool hasSpawnedOnce = false;
  bool missionStartRecorded = false;
  bool missionStepRecorded = false;
  FIELDS(infoKey, unlockProgress, isUnlocked, isFavorite, recentAddedProgress, hasShownInviteNotif, hasSpawnedOnce,
         missionStartRecorded, missionStepRecorded)
};

struct CollectionBookCustomerData {
  std::string prefabKey;
  int32_t encounterExp = 0;
  int32_t lastExpMilestone = 0;
  int32_t level = 0;
  bool isNew = false;
  FIELDS(prefabKey, encounterExp, lastExpMilestone, level, isNew)
};

struct CollectionBookManagerData {
  int32_t managerId = 0;
  bool isNew = false;
  bool missionStartRecorded = false;
  bool missionStepRecorded = false;
  FIELDS(managerId, isNew, missionStartRecorded, missionStepRecorded)
};

struct CollectionBookData {
  std::vector<CollectionBookVIPData> vips;
  std::vector<CollectionBookCustomerData> customers;
  std::vector<CollectionBookManagerData> managers;
  std::vector<CollectionBookManagerData> managersTLS;
  // An id's presence is the whole record of a claim. The vector does not refuse duplicates, so
  // look for the id before adding it.
  std::vector<int32_t> claimedCustomerGroupRewardIds;
  std::vector<int32_t> claimedManagerGroupRewardIds;
  std::vector<int32_t> claimedManagerTLSGroupRewardIds;
  FIELDS(vips, customers, managers, managersTLS, claimedCustomerGroupRewardIds, claimedManagerGroupRewardIds,
         claimedManagerTLSGroupRewardIds)
};
