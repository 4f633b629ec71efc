// One switch and one unlock for each feature, kept in the save record. Reached as G::feature.
#pragma once

#include "engine/core/fields.h"

struct FeatureData;

ENUM(FeatureType, A, B, COUNT);

class FeatureManager {
 public:
  // Brings the saved entries in line with this build's features. Needed before any other call.
  void Init();
  void InitFeatureDatas(int featureCount);
  // Carries an unlock over to the entry at the index, if both are of the same feature.
  bool InitFromOldData(const FeatureData& oldData, int itemIndex);

  bool IsEnabled(FeatureType type) const;
  bool IsUnlocked(FeatureType type) const;
  void UnlockFeature(FeatureType type);
  void UnlockAllFeature();
  void ToggleFeature(FeatureType type, bool val);

  // No feature has a condition or a goal.
  bool CheckUnlock(FeatureType type) { return false; }
  void CheckUnlock();
  bool Fulfilled(FeatureType type) const { return false; }
};
