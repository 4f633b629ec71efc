// The one order in which upgrade entries are listed. It is no strict weak order on every input, so sort with Sort.
#pragma once

#include "meta/upgrades/upgrade_entry_view_data.h"

class UpgradeViewDataComparer {
 public:
  static const UpgradeViewDataComparer& Instance();

  // Negative when x comes first. A missing entry comes last.
  int Compare(const UpgradeEntryViewData* x, const UpgradeEntryViewData* y) const;
  // Stable, and safe with an order that is not transitive.
  void Sort(UpgradeEntries& entries) const;
};
