/*
 * Shows what the player holds in each hand and offers a button to discard it. HandOf gathers one
 * hand's widgets, so the other methods treat left and right alike. Changes to the items come in
 * through OnPlayerItemsModified, which either redraws a hand or empties it. While shown, the view
 * also answers tutorial addresses for the hands.
 */
#include "presentation/hud/inventory_ui.h"

#include "app/g.h"
#include "data/db/db_service.h"
#include "data/db/station_rows.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animation_player.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/level_lookups.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station_type_extensions.h"

REGISTER_CLASS(InventoryUI, UIView);

namespace {

// The digit of "ui/hud/hands/<digit>", wherever that stands in the address.
std::optional<int> HandNumberIn(const std::string& address) {
  constexpr std::string_view kPath = "ui/hud/hands/";
  const size_t start = address.find(kPath);
  if (start == std::string::npos) return std::nullopt;
  // If the address ends right after the path, this reads the string's terminating null, which
  // fails the digit test. Just one character counts: "ui/hud/hands/1" gives 1.
  const char digit = address[start + kPath.size()];
  return digit >= '0' && digit <= '9' ? std::optional(digit - '0') : std::nullopt;
}

void ShowHolding(const InventoryUI::Hand& hand, bool holding) {
  hand.emptyPanel->SetActive(!holding);
  hand.txtEmpty->SetActive(!holding);
  hand.handPanel->SetActive(holding);
}

}  // namespace

void InventoryUI::OnStart() {
  for (const auto state : {PickUpState::LeftHand, PickUpState::RightHand}) {
    // HandOf has a value for both of these states, so it is used unchecked. The lambda copies the
    // state because it outlives the loop; the click just asks for the removal, and the panels
    // change in OnPlayerItemsModified.
    HandOf(state)->discard->onClick.Add(
        this, [state] { G::inventoryService->TryRemoveItem(state, ItemModifyType::Discard); });
  }
}

Task<bool> InventoryUI::Show() {
  if (!co_await UIView::Show()) co_return false;
  txtLeftEmpty->SetCopyKey("HUD_Hand_Empty");
  txtRightEmpty->SetCopyKey("HUD_Hand_Empty");
  G::tutorialAgentRegistry->Register(this);

  const bool needed = CanShowInventory();
  container->SetActive(needed);
  // A level with no item stations hides the view again. The hide is detached, so Show still
  // reports success, and it takes back the registration made above a frame later.
  if (!needed) Detach(Hide(true, true));
  co_return true;
}

Task<bool> InventoryUI::Hide(bool, bool) {
  if (!co_await UIView::Hide(false, true)) co_return false;
  co_await NextFrame();
  // Shown again during that frame, the view keeps its registration.
  if (!IsShow()) G::tutorialAgentRegistry->Unregister(this);
  co_return true;
}

// True if some station that gives items is unlocked by this level. False without level data or
// unlock rows.
bool InventoryUI::CanShowInventory() {
  const auto& level = G::levelDataStorage;
  if (!level) return false;
  const auto unlocks = level->isTLSSaga ? G::dbService->GetStationUnlockDBFrom_TLS()
                                        : G::dbService->GetStationUnlockDBFrom(level->LevelInfo.Location);
  return unlocks && std::ranges::any_of(unlocks->unlockConfigs, [&](const StationUnlockConfig& unlock) {
           const bool givesItems = StationTypeExtensions::IsItemStation(unlock.stationType) ||
                                   StationTypeExtensions::IsItemDispenserStation(unlock.stationType);
           // The index counts from 0 and unlock levels from 1: index 4 admits stations unlocked at
           // level 5 or below.
           return givesItems && unlock.unlockLevel <= level->LevelIndex + 1;
         });
}

std::optional<InventoryUI::Hand> InventoryUI::HandOf(PickUpState state) const {
  if (state == PickUpState::LeftHand)
    return Hand{leftIcon, leftEmptyPanel, leftHandPanel, leftAnimation, leftDiscard, txtLeftEmpty};
  if (state == PickUpState::RightHand)
    return Hand{rightIcon, rightEmptyPanel, rightHandPanel, rightAnimation, rightDiscard, txtRightEmpty};
  // A state that is neither hand has no widgets, and callers skip it.
  return std::nullopt;
}

void InventoryUI::SetEmptyInventory() {
  SetEmptyPickUpState(PickUpState::LeftHand);
  SetEmptyPickUpState(PickUpState::RightHand);
}

void InventoryUI::SetEmptyPickUpState(PickUpState state) {
  if (const auto hand = HandOf(state)) ShowHolding(*hand, false);
}

void InventoryUI::OnPlayerItemsModified(const ItemData& itemData, ItemModifyType type) {
  switch (type) {
    case ItemModifyType::Discard:
    case ItemModifyType::Merged:
    // Merged leaves this hand empty, whereas Merge below means that it now holds the resulting
    // item and is redrawn.
    case ItemModifyType::Delivered: return SetEmptyPickUpState(itemData.State);
    case ItemModifyType::Add:
    case ItemModifyType::Merge: return UpdateVisuals(itemData);
    case ItemModifyType::Clear: return SetEmptyInventory();
  }
}

void InventoryUI::UpdateVisuals(const ItemData& itemData) {
  const auto hand = HandOf(itemData.State);
  if (!hand) return;
  SetItem(hand->icon, itemData.Item);
  ShowHolding(*hand, true);
  // Plays on each add or merge, even when the hand was already full.
  hand->animation->Play();
}

void InventoryUI::SetItem(const Ref<Image>& image, ItemType itemType) {
  // None has no sprite to show, so the image keeps its last one.
  if (itemType != ItemType::None) ShowSprite(image, ItemSprite(itemType));
}

void InventoryUI::BounceInventory() {
  bounceAnimator->SetTrigger("Bounce");
  highlightUI->SetTrigger("Highlight");
}

bool InventoryUI::CanMatch(const std::string& address) const { return HandNumberIn(address).has_value(); }

Task<Ref<SceneObject>> InventoryUI::GetTarget(std::string address) {
  const auto number = HandNumberIn(address);
  // An empty number equals neither 0 nor 1, so an address without a digit ends in null.
  if (number == 0) co_return leftHandPanel;
  co_return number == 1 ? rightHandPanel : nullptr;
}
