#include "simulation/staff/inventory_service.h"

#include "engine/core/not_built.h"

void InventoryService::DoInitialize() { NOT_BUILT(); }

bool InventoryService::ContainsItem(ItemType item) const {
  NOT_BUILT();
  return {};
}

bool InventoryService::ContainsPickUpState(PickUpState hand) const {
  NOT_BUILT();
  return {};
}

bool InventoryService::IsItemBeingMade(ItemType item) const {
  NOT_BUILT();
  return {};
}

void InventoryService::SetItemBeingMade(ItemType item) { NOT_BUILT(); }

auto InventoryService::GetFreePickUpState() const -> PickUpState {
  NOT_BUILT();
  return {};
}

auto InventoryService::GetExistingPickUpState(ItemType item) const -> PickUpState {
  NOT_BUILT();
  return {};
}

bool InventoryService::TryAddItem(ItemType requiredItem, ItemType item) {
  NOT_BUILT();
  return {};
}

bool InventoryService::MergeItemAction(ItemType requiredItem, ItemType item) {
  NOT_BUILT();
  return {};
}

bool InventoryService::AddItemAction(ItemType item) {
  NOT_BUILT();
  return {};
}

bool InventoryService::TryRemoveItem(ItemType item, ItemModifyType type) {
  NOT_BUILT();
  return {};
}

bool InventoryService::TryRemoveItem(PickUpState hand, ItemModifyType type) {
  NOT_BUILT();
  return {};
}

void InventoryService::Clear() { NOT_BUILT(); }
