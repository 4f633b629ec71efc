#include "presentation/hud/inventory_ui.h"

#include "engine/core/not_built.h"

Task<bool> InventoryUI::Show() {
  NOT_BUILT();
  return {};
}

Task<bool> InventoryUI::Hide(bool forceHide, bool animate) {
  NOT_BUILT();
  return {};
}

bool InventoryUI::CanShowInventory() {
  NOT_BUILT();
  return {};
}

void InventoryUI::SetEmptyInventory() { NOT_BUILT(); }

void InventoryUI::SetEmptyPickUpState(PickUpState state) { NOT_BUILT(); }

void InventoryUI::OnPlayerItemsModified(const ItemData& itemData, ItemModifyType type) { NOT_BUILT(); }

void InventoryUI::BounceInventory() { NOT_BUILT(); }

bool InventoryUI::CanMatch(const std::string& address) const {
  NOT_BUILT();
  return {};
}

auto InventoryUI::GetTarget(std::string address) -> Task<Ref<SceneObject>> {
  NOT_BUILT();
  return {};
}

void InventoryUI::OnStart() { NOT_BUILT(); }

auto InventoryUI::HandOf(PickUpState state) -> Hand* {
  NOT_BUILT();
  return {};
}

void InventoryUI::UpdateVisuals(const ItemData& itemData) { NOT_BUILT(); }
