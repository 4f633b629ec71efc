#include "framework/feature_manager.h"

#include "engine/core/not_built.h"

void FeatureManager::Init() { NOT_BUILT(); }

void FeatureManager::InitFeatureDatas(int featureCount) { NOT_BUILT(); }

bool FeatureManager::InitFromOldData(const FeatureData& oldData, int itemIndex) {
  NOT_BUILT();
  return {};
}

bool FeatureManager::IsEnabled(FeatureType type) const {
  NOT_BUILT();
  return {};
}

bool FeatureManager::IsUnlocked(FeatureType type) const {
  NOT_BUILT();
  return {};
}

void FeatureManager::UnlockFeature(FeatureType type) { NOT_BUILT(); }

void FeatureManager::UnlockAllFeature() { NOT_BUILT(); }

void FeatureManager::ToggleFeature(FeatureType type, bool val) { NOT_BUILT(); }

void FeatureManager::CheckUnlock() { NOT_BUILT(); }
