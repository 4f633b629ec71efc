// Puts items into the two hands and takes them out, and signals each change.
#pragma once

#include "simulation/staff/inventory_state.h"

class InventoryService {
 public:
  void DoInitialize();

  bool ContainsItem(ItemType item) const;
  bool ContainsPickUpState(PickUpState hand) const;
  bool IsItemBeingMade(ItemType item) const;
  void SetItemBeingMade(ItemType item);
  PickUpState GetFreePickUpState() const;
  PickUpState GetExistingPickUpState(ItemType item) const;

  // With a required item, the new one takes its place in the same hand.
  bool TryAddItem(ItemType requiredItem, ItemType item);
  bool MergeItemAction(ItemType requiredItem, ItemType item);
  bool AddItemAction(ItemType item);
  // Of two alike, the one taken last.
  bool TryRemoveItem(ItemType item, ItemModifyType type);
  bool TryRemoveItem(PickUpState hand, ItemModifyType type);
  void Clear();
};
