/*
 * Keeps the items held in both hands as one list in the game state, so this service stores nothing
 * of its own. No separate flag marks a hand as full: it is free when no entry names it. Additions
 * pass through Put and single removals through RemoveLast. Both change the list before they
 * signal, so a listener that looks at the inventory finds it already up to date.
 */
#include "simulation/staff/inventory_service.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/input/input.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_progress.h"
#include "simulation/stations/item_type.h"

namespace {

InventoryState& State() { return G::gameState->Inventory; }

void Put(ItemData data, ItemModifyType type) {
  State().Items.push_back(data);
  F::InventoryItemModified(data, type);
}

// Searches from the back by either field of ItemData, so one body serves removal by item and by
// hand.
template <class Key>
bool RemoveLast(Key ItemData::* member, Key key, ItemModifyType type) {
  auto& items = State().Items;
  const auto found = std::ranges::find(items.rbegin(), items.rend(), key, member);
  if (found == items.rend()) return false;
  // Copied before the erase, because the signal still needs the data afterwards.
  const ItemData data = *found;
  // The base of a reverse iterator lies one element further on, hence the step. With two entries
  // and a match on the second, next(found).base() is index 1, the match itself.
  items.erase(std::next(found).base());
  F::InventoryItemModified(data, type);
  return true;
}

}  // namespace

// Sends no signal, unlike Clear, and leaves ItemBeingMade as it was.
void InventoryService::DoInitialize() { State().Items.clear(); }

bool InventoryService::ContainsItem(ItemType item) const {
  return std::ranges::count(State().Items, item, &ItemData::Item) > 0;
}

bool InventoryService::ContainsPickUpState(PickUpState hand) const {
  return std::ranges::count(State().Items, hand, &ItemData::State) > 0;
}

bool InventoryService::IsItemBeingMade(ItemType item) const { return State().ItemBeingMade == item; }

void InventoryService::SetItemBeingMade(ItemType item) { State().ItemBeingMade = item; }

// The right hand is filled first; None means both are taken.
PickUpState InventoryService::GetFreePickUpState() const {
  for (const PickUpState hand : {PickUpState::RightHand, PickUpState::LeftHand}) {
    if (!ContainsPickUpState(hand)) return hand;
  }
  return PickUpState::None;
}

PickUpState InventoryService::GetExistingPickUpState(ItemType item) const {
  const auto found = std::ranges::find(State().Items, item, &ItemData::Item);
  return found != State().Items.end() ? found->State : PickUpState::None;
}

bool InventoryService::TryAddItem(ItemType requiredItem, ItemType item) {
  // Cleared even if the add or merge then fails.
  SetItemBeingMade(ItemType::None);
  return requiredItem != ItemType::None ? MergeItemAction(requiredItem, item) : AddItemAction(item);
}

bool InventoryService::MergeItemAction(ItemType requiredItem, ItemType item) {
  // If the required item is not held, this is None. Entries are only put in with a real hand, so
  // the removal then finds nothing and the merge stops before adding.
  const PickUpState hand = GetExistingPickUpState(requiredItem);
  if (!TryRemoveItem(hand, ItemModifyType::Merged)) return false;
  Put({item, hand}, ItemModifyType::Merge);
  return true;
}

bool InventoryService::AddItemAction(ItemType item) {
  const PickUpState hand = GetFreePickUpState();
  if (hand == PickUpState::None) return false;
  Put({item, hand}, ItemModifyType::Add);
  return true;
}

bool InventoryService::TryRemoveItem(ItemType item, ItemModifyType type) {
  return RemoveLast(&ItemData::Item, item, type);
}

bool InventoryService::TryRemoveItem(PickUpState hand, ItemModifyType type) {
  if (!RemoveLast(&ItemData::State, hand, type)) return false;
  ++G::levelProgress->itemDiscarded;
  return true;
}

void InventoryService::Clear() {
  State().Items.clear();
  // One signal with an empty item stands for the whole list.
  F::InventoryItemModified({}, ItemModifyType::Clear);
}
