/*
 * Ranks two upgrade entries by rules that the A/B configuration picks at each call, and sorts a
 * list with them through one shared, stateless instance.
 */
#include "meta/upgrades/upgrade_view_data_comparer.h"

#include "app/g.h"
#include "data/config/game_config.h"

namespace {

template <class T>
int Sign(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

const UpgradeViewDataComparer& UpgradeViewDataComparer::Instance() {
  static const UpgradeViewDataComparer instance;
  return instance;
}

int UpgradeViewDataComparer::Compare(const UpgradeEntryViewData* x, const UpgradeEntryViewData* y) const {
  if (!x || !y) return x ? -1 : (y ? 1 : 0);
  if (G::gameConfig->abTestConfig.showUpgradePopupImprovement) {
    // False counts as less than true, so entries that can still rise come before maxed ones.
    if (const int maxed = Sign(x->Address.Level == x->MaxLevel, y->Address.Level == y->MaxLevel)) return maxed;
    if (const int locked = Sign(x->Locked, y->Locked)) return locked;
    return Sign(x->Address.GroupId, y->Address.GroupId);
  }
  // A locked entry of an earlier station ties with an unlocked one of a later station, and the unlock level decides.
  const int first = Sign(x->Locked, y->Locked) + Sign(x->SortId, y->SortId);
  // A locked entry with SortId 1 against an unlocked one with SortId 3 gives 1 - 1 = 0 and falls
  // through to the unlock level.
  if (first != 0) return first < 0 ? -1 : 1;
  if (const int unlock = Sign(x->UnlockLevel, y->UnlockLevel)) return unlock;
  return Sign(x->Address.GroupId, y->Address.GroupId);
}

void UpgradeViewDataComparer::Sort(UpgradeEntries& entries) const {
  for (size_t i = 1; i < entries.size(); ++i) {
    // Swapping only on a negative result keeps ties in place.
    for (size_t j = i; j > 0 && Compare(entries[j].get(), entries[j - 1].get()) < 0; --j) {
      std::swap(entries[j], entries[j - 1]);
    }
  }
}
