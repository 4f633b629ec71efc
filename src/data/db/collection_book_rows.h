// Design rows of the collection book.
#pragma once

#include "simulation/level/win_condition.h"

ENUM(VIPUnlockType, SpendCash, ReachLevel, SpendStar, ReachSpa, SpendGem, UseSpinWheel, WinLevel);

// The unit of unlockRequirement depends on unlockType. A row whose winTypeEligible is empty
// matches no win type in GetEligibleVIPs.
struct CollectionBookVIPDB {
  int32_t index = 0;
  std::string infoKey;
  std::string prefabKey;
  VIPUnlockType unlockType{};
  int64_t unlockRequirement = 0;
  std::vector<WinType> winTypeEligible;
  FIELDS(index, infoKey, prefabKey, unlockType, unlockRequirement, winTypeEligible)
};

// GetCustomerDB finds these rows by prefabKey, whereas GetVIPDB goes by infoKey. The AtLevel lists
// run in parallel, so one index must mean the same level in each.
struct CollectionBookCustomerDB {
  int32_t index = 0;
  std::string infoKey;
  std::string prefabKey;
  std::vector<int32_t> expRequirementForLevel;
  std::vector<int32_t> tipsAtLevel;
  std::vector<float> patienceGreenAtLevel;
  std::vector<float> patienceYellowAtLevel;
  std::vector<float> patienceRedAtLevel;
  int32_t groupId = 0;
  std::string tlsBundleId;
  FIELDS(index, infoKey, prefabKey, expRequirementForLevel, tipsAtLevel, patienceGreenAtLevel, patienceYellowAtLevel,
         patienceRedAtLevel, groupId, tlsBundleId)
};
