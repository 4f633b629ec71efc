/*
 * Keeps a switch and an unlock for each feature in the user data, at the index that equals the
 * feature's number. Init hands that list to G::MigrateOldData with the two steps that rebuild it
 * and carry old entries over. The queries and changes then work directly on the entries.
 */
#include "framework/feature_manager.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "framework/util/payload.h"

namespace {

// COUNT has to stay last in the enum for this to be the number of features.
constexpr int kFeatureCount = ToInt(FeatureType::COUNT);

// Looked up each time, because a cloud save replaces the list.
FeatureData& EntryOf(FeatureType type) { return G::userData->featureDatas.at(ToInt(type)); }

}  // namespace

void FeatureManager::Init() {
  G::MigrateOldData(G::userData->featureDatas, kFeatureCount, std::bind_front(&FeatureManager::InitFeatureDatas, this),
                    std::bind_front(&FeatureManager::InitFromOldData, this));
}

void FeatureManager::InitFeatureDatas(int featureCount) {
  G::userData->featureDatas.clear();
  for (int i = 0; i < featureCount; ++i) {
    // Added in the enum's order, because EntryOf finds an entry by position. The hash of the name
    // lets InitFromOldData notice when a position has passed to another feature.
    G::userData->featureDatas.push_back({.enabled = true, .hashString = Util::Hash(EnumName(FeatureType{i}))});
  }
}

bool FeatureManager::InitFromOldData(const FeatureData& oldData, int itemIndex) {
  FeatureData& entry = EntryOf(FeatureType{itemIndex});
  if (entry.hashString != oldData.hashString) return false;
  // Only the unlock is carried over; enabled keeps the value of the new entry.
  entry.unlocked = oldData.unlocked;
  return true;
}

bool FeatureManager::IsEnabled(FeatureType type) const { return EntryOf(type).enabled; }

// A feature that is switched off counts as locked but keeps its stored unlock, which shows again
// once it is switched on.
bool FeatureManager::IsUnlocked(FeatureType type) const { return IsEnabled(type) && EntryOf(type).unlocked; }

void FeatureManager::UnlockFeature(FeatureType type) {
  // An unlock asked for while the feature is off is dropped, not remembered.
  if (IsEnabled(type)) EntryOf(type).unlocked = true;
}

void FeatureManager::UnlockAllFeature() {
  for (int i = 0; i < kFeatureCount; ++i) UnlockFeature(FeatureType{i});
}

void FeatureManager::ToggleFeature(FeatureType type, bool val) { EntryOf(type).enabled = val; }

void FeatureManager::CheckUnlock() {
  for (int i = 0; i < kFeatureCount; ++i) CheckUnlock(FeatureType{i});
}
