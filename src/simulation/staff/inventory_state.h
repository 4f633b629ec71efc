// What the two hands hold. The heroine and her assistants share them.
#pragma once

#include <algorithm>

#include "simulation/stations/item_type.h"

ENUM(PickUpState, None, RightHand, LeftHand);
// A merge is two changes: the old item is Merged, and then the new one comes by Merge.
ENUM(ItemModifyType, Add, Discard, Clear, Merge, Merged, Delivered);

struct ItemData {
  ItemType Item{};
  PickUpState State{};
};

struct InventoryState {
  using ItemData = ::ItemData;
  static constexpr int MaxItems = 2;

  bool HasItem(ItemType item) const { return std::ranges::count(Items, item, &ItemData::Item) > 0; }
  bool HasPickedUpWith(PickUpState hand) const { return std::ranges::count(Items, hand, &ItemData::State) > 0; }

  std::vector<ItemData> Items;  // In the order taken.
  ItemType ItemBeingMade{};
};
