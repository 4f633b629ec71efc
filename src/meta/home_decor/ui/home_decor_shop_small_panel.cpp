/*
 * Fills a strip with the furniture that fits one slot, previews the tapped piece and then places,
 * buys or reverts it. Setup gathers the rows and leaves the items hidden, and Show reveals them
 * one after another and selects the piece in use. SelectFurniture records the preview that
 * OnButtonConfirmPressed later judges against the decoration the slot held at the start.
 * Confirming and cancelling both close through CloseShopSmall, which starts Hide; that gives the
 * room its controls back only after placement and camera have settled. Setup must run before each
 * Show, since it clears the closing flag and the last preview.
 */
#include "meta/home_decor/ui/home_decor_shop_small_panel.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/shop/shop_opening.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "meta/home_decor/ui/home_decor_shop_small_furniture_ui_item.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/alerts/alert_type.h"
#include "ui/hub/ui_root.h"
#include "ui/popups/generic_popup.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(HomeDecorShopSmallPanel, UIView);

namespace {

constexpr char kAddress[] = "ui/home_decor_shop_small_ui";
// A position in the item vector follows this prefix, so an address ending in "slot/2" means the
// third item.
constexpr char kItemAddress[] = "ui/home_decor_shop_small_ui/slot/";
constexpr float kItemStagger = 0.05f;
constexpr float kAlertSeconds = 3;

HomeDecorManager& Manager() { return *G::homeDecorManager; }
// Looked up on every call instead of being kept, so code that resumes after a wait sees the room
// as it is now, or null.
Ref<HomeDecorRoomView> RoomView() { return Manager().homeDecorRoomView; }
Ref<HomeDecorRoomManager> Room() { return Manager().currentRoomManager; }

}  // namespace

void HomeDecorShopSmallPanel::Init() {
  // The exchange returns the old flag, so only the first Init registers the panel. The click
  // handlers are cleared before they are added, so a repeated Init does not make one tap fire
  // twice.
  if (!std::exchange(registered, true)) G::tutorialAgentRegistry->Register(this);
  btnClose->onClick.Clear();
  btnClose->onClick.Add(this, &HomeDecorShopSmallPanel::CancelAndClose);
  btnConfirm->onClick.Clear();
  btnConfirm->onClick.Add(this, &HomeDecorShopSmallPanel::OnButtonConfirmPressed);
}

void HomeDecorShopSmallPanel::Setup(int slotIndex, std::string slotCategory, bool isPaint) {
  const auto view = RoomView();
  // The panel is reused. Left true from the last close, this flag would make confirm and cancel
  // return at once.
  isClosing = false;
  view->homeDecorShopSmallClosePanel->Owner()->SetActive(true);
  selectedSlotIndex = slotIndex;
  selectedSlotIsPaint = isPaint;
  previewedFurnitureViewData = nullptr;
  previewedDecorationData.reset();
  // What the slot held on opening. Confirm compares with it to see whether anything changes and
  // whether this is a first install.
  originalDecorationData = Manager().GetAppliedDecorationInSlot(Manager().currentOpenedRoom, slotIndex);
  currentShopCategory = G::dbService->GetShopCategoryBasedOnSlotCategory(slotCategory);
  // The bundles have to be requested before the icons are fetched below. Hide unloads them by the
  // same stored category.
  G::asset->LoadHomeDecorFurnitureIconBundles(currentShopCategory);
  // Undoes the moves of the previous Setup, so that sibling order follows the vector again before
  // items are sorted around the divider.
  for (int i = 0; i < static_cast<int>(shopSmallFurnitureUIItems.size()); ++i) {
    shopSmallFurnitureUIItems[i]->Owner()->SetSiblingIndex(i);
  }

  const int unlocked = G::sagaMapService->GetMaxTotalUnlockedLevel();
  const int ahead = G::gameConfig->homeDecorConfig.maxLevelToShowItem;
  const auto rows = G::dbService->GetFurnitureDBsForSlotCategory(slotCategory);
  // Finds the lowest unlock level above the player's, leaving out pieces that never unlock. With
  // level 20 reached and rows at 25, 22 and 22, the first row at 22 wins, because the comparison
  // is strict.
  std::optional<int> nextToUnlock;
  int nextLevel = kNeverUnlocks;
  for (const auto& row : rows) {
    if (row->unlockLevel > unlocked && row->unlockLevel < kNeverUnlocks && row->unlockLevel < nextLevel) {
      nextLevel = row->unlockLevel;
      nextToUnlock = row->index;
    }
  }

  HomeDecorData& home = HomeDecorManager::Data();
  HomeDecorShopManager& shop = Manager().shopManager;
  int listed = 0;
  for (const auto& row : rows) {
    const int index = row->index;
    const bool owned = shop.GetFurnitureOwnedCount(index) > 0;
    // A piece is listed if it is the next to unlock, is owned, or has stock in its row and unlocks
    // soon enough. With level 20 reached and a limit of 5, a stocked row at 25 is listed, while
    // one at 26 needs one of the other two reasons.
    if (nextToUnlock != index && !owned && !(row->stock > 0 && row->unlockLevel - unlocked <= ahead)) continue;
    auto data = std::make_shared<HomeDecorShopSmallFurnitureViewData>();
    // The flag must be read before the erase below, because listing a piece uses up its "recently
    // unlocked" mark.
    data->showNotification =
        std::ranges::find(home.recentlyUnlockedFurnitureIndexes, index) != home.recentlyUnlockedFurnitureIndexes.end();
    std::erase(home.recentlyUnlockedFurnitureIndexes, index);
    std::erase(Manager().purchasableFurnitureIndexes, index);

    const bool placedHere = originalDecorationData && originalDecorationData->furnitureIndex == index;
    const int spare = Manager().GetAvailableFurnitureCount(index);
    data->furnitureIndex = index;
    data->ownedCount = shop.GetFurnitureOwnedCount(index);
    // The copy standing in this slot counts as available here. With no spare copies the count is
    // then 1, which keeps the piece from being sorted to the end as sold out.
    data->availableCount = spare + (placedHere ? 1 : 0);
    data->stockCount = shop.GetFurnitureRemainingStock(index);
    data->starCost = row->starCost;
    data->gemCost = row->gemCost;
    data->furnitureSprite = G::asset->GetSpriteHomeDecorFurnitureIcon(row->furnitureId, false);
    data->unlockLevel = shop.GetFurnitureUnlockLevel(index);
    // A spare or placed copy counts as unlocked even when the shop's own check would still refuse
    // the piece.
    data->isUnlocked = spare > 0 || shop.CheckFurnitureUnlocked(index) || placedHere;
    data->slotIndex = selectedSlotIndex;
    data->isPaint = isPaint;
    data->currentlyUsed = placedHere;
    data->isPremium = row->isPremium;

    // The pool grows by cloning its first item, so it must start with at least one, and it never
    // shrinks. Items beyond the current list stay hidden.
    if (listed >= static_cast<int>(shopSmallFurnitureUIItems.size())) {
      const auto item = Clone(shopSmallFurnitureUIItems.front(), rootShopSmallFurnitureUIItem);
      shopSmallFurnitureUIItems.push_back(item);
    }
    const auto item = shopSmallFurnitureUIItems[listed];
    item->Owner()->name = fmt::format("Item{}", listed);
    item->panel = this;
    item->Setup(data);
    // Read again for each item, since every move can shift the divider. With the divider at 4 and
    // two items listed, a piece with spares goes to 3, ahead of it, and one without goes to 7.
    const int divider = rootDivider->SiblingIndex();
    item->Owner()->SetSiblingIndex(spare > 0 ? std::max(divider - 1, 0) : divider + listed + 1);
    ++listed;
  }
  dataCount = listed;
  // Show activates the first dataCount items itself, so all of them start hidden. Unlocked pieces
  // with neither stock nor a copy go to the end of the strip.
  for (const auto& item : shopSmallFurnitureUIItems) {
    item->Owner()->SetActive(false);
    const auto& data = item->cachedViewData;
    if (data && data->isUnlocked && data->stockCount == 0 && data->availableCount == 0)
      item->Owner()->SetAsLastSibling();
  }
  view->SetUIVisible(false);
  // Nothing is previewed yet. Only the picture is disabled: a press still arrives, and simply
  // closes the panel.
  imageConfirm->sprite = G::asset->GetSprite("home_decor_button_check_disabled");
}

Task<bool> HomeDecorShopSmallPanel::Show() {
  co_await UIView::Show();
  // The panel may have been destroyed during the wait, so no member may be touched before this
  // check.
  if (!IsAlive()) co_return true;
  // A copy, because a Setup during the waits below could add to the member vector.
  const auto items = shopSmallFurnitureUIItems;
  for (int i = 0; i < dataCount && i < static_cast<int>(items.size()); ++i) {
    items[i]->Owner()->SetActive(true);
    items[i]->AnimateShow();
    co_await Delay(kItemStagger, DestroyToken());
  }
  const Ref<ScrollView> scroll = scrollRect;
  // The tween can outlive this coroutine, so the lambda holds its own reference to the scroll
  // view.
  Tweens::Value(scroll, scroll->HorizontalNormalizedPosition(), 0, 1,
                [scroll](float x) { scroll->SetHorizontalNormalizedPosition(x); });
  // Selects the piece in use through the item's own tap handler, so the strip opens with it
  // chosen.
  for (int i = 0; i < dataCount && i < static_cast<int>(items.size()); ++i) {
    if (items[i]->cachedViewData && items[i]->cachedViewData->currentlyUsed) {
      items[i]->OnButtonSelectClicked();
      break;
    }
  }
  if (const auto view = RoomView()) {
    view->SetUIVisible(false);
    view->homeDecorShopSmallClosePanel->Owner()->SetActive(true);
  }
  co_return true;
}

void HomeDecorShopSmallPanel::SelectFurniture(Ref<HomeDecorShopSmallFurnitureUIItem> selectedItemUI,
                                              std::shared_ptr<HomeDecorShopSmallFurnitureViewData> viewData,
                                              AppliedDecorationData decorationData) {
  // The old preview is cleared before the new one is set. When the same item is tapped twice both
  // are one object, and the reverse order would leave its flag false.
  if (previewedFurnitureViewUI) previewedFurnitureViewUI->OnDeselected();
  if (previewedFurnitureViewData) previewedFurnitureViewData->isPreviewed = false;
  viewData->isPreviewed = true;
  viewData->showNotification = false;
  previewedFurnitureViewData = viewData;
  previewedFurnitureViewUI = selectedItemUI;
  previewedDecorationData = decorationData;
  // Runs after the flags have changed, so the old and the new choice both redraw. Inactive items
  // are skipped.
  for (const auto& item : shopSmallFurnitureUIItems) {
    if (item->Owner()->ActiveSelf()) item->Refresh();
  }
  // This changes the picture only. Confirm repeats the test and tells the player why the piece
  // can't be placed.
  const bool blocked =
      !viewData->isUnlocked || viewData->currentlyUsed || (viewData->stockCount == 0 && viewData->availableCount == 0);
  imageConfirm->sprite = G::asset->GetSprite(blocked ? "home_decor_button_check_disabled" : "home_decor_button_check");
  const Ref<SceneObject> face = imageConfirm->Owner();
  // Ends a punch still running and restores the scale, so quick taps do not build on a half-scaled
  // button.
  Tweens::Kill(face);
  face->SetLocalScale(Vec3(1));
  Tweens::PunchScale(face, Vec3(0.1f), 0.25f, 10, 1);
}

void HomeDecorShopSmallPanel::OnButtonConfirmPressed() {
  if (isClosing) return;
  if (!previewedFurnitureViewData || !previewedDecorationData) {
    CloseShopSmall();
    return;
  }
  const auto data = previewedFurnitureViewData;
  const bool change = !originalDecorationData || originalDecorationData->furnitureIndex != data->furnitureIndex;
  bool ready = false;
  FurniturePurchaseResult result = FurniturePurchaseResult::None;
  // A copy at hand is used before anything is bought. The purchase is tried only for an unlocked
  // piece that differs from the original, and result keeps the reason if it fails.
  if (data->isUnlocked && change) {
    if (data->availableCount >= 1) {
      ready = true;
    } else if (Manager().shopManager.TryPurchaseFurniture(data->furnitureIndex, selectedSlotIndex, result)) {
      if (const auto view = RoomView()) Detach(view->starCurrencyHUDItem->TryAnimateCurrency());
      ready = true;
    }
  }
  // The counts date from Setup, so buying the last copy above, with a stock of 1 at that time,
  // does not count as sold out here. The panel stays open for another choice.
  if (!data->isUnlocked || data->IsUnavailable()) {
    F::ShowAlert(AlertType::Normal,
                 Zoq::Copy()->GetCopy(!data->isUnlocked ? "Popup_Meta_Shop_Furniture_floating_locked"
                                                        : "Popup_Meta_Shop_Furniture_Stock_Used_Floating"),
                 kAlertSeconds);
    return;
  }
  if (change && ready) {
    const bool firstInstall = !originalDecorationData;
    const auto room = Room();
    if (room) {
      // The placement runs on while the panel closes, and Hide waits for its animation to finish.
      Detach(selectedSlotIsPaint ? room->ApplySelectedPaint(*previewedDecorationData, firstInstall)
                                 : room->ApplySelectedFurniture(*previewedDecorationData, firstInstall));
    }
    Manager().shopManager.RefreshInventoryReadyFurnitureNotification();
    // CancelAndClose would revert the slot and undo the placement just started.
    CloseShopSmall();
    if (const auto view = RoomView()) view->RefreshRoomProgressBar(true);
    G::audioPlayer->PlayClip(AudioType::homedecor_placing_decoration);
    Detach(G::tutorialService->TryStartSpecificTutorial(TutorialType::HomeDecorDecorateFinished));
    return;
  }
  // The purchase failed, so the panel stays open, with its preview, behind the offer to get more
  // currency.
  if (change) {
    if (result == FurniturePurchaseResult::InsufficientGems) {
      F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::out_of_gems_meta,
                  OpenShopReason::HomeDecorInsufficientGems);
    } else if (result == FurniturePurchaseResult::InsufficientStars) {
      G::uiRoot->OpenGenericPopup()->SetState(GenericPopup::GenericPopupState::HomeDecorInsufficientStars);
    }
    return;
  }
  CloseShopSmall();
}

void HomeDecorShopSmallPanel::CloseShopSmall() {
  // From here on the panel is closing: a second confirm would buy and pay again, and a tap on an item would leave a
  // preview that nobody saves or reverts.
  isClosing = true;
  previewedFurnitureViewUI = nullptr;
  if (const auto view = RoomView()) view->homeDecorShopSmallClosePanel->Owner()->SetActive(false);
  Detach(Hide(false, true));
}

// Closing comes first, so the panel shuts even when no room is left to revert. CloseShopSmall
// leaves the slot index and paint flag untouched, and the revert needs both.
void HomeDecorShopSmallPanel::CancelAndClose() {
  if (isClosing) return;
  CloseShopSmall();
  const auto room = Room();
  if (!room) return;
  if (selectedSlotIsPaint) {
    room->RevertPaint(selectedSlotIndex);
  } else {
    room->RevertFurniture(selectedSlotIndex);
  }
}

Task<bool> HomeDecorShopSmallPanel::Hide(bool forceHide, bool animate) {
  // If the base class declines to hide, the room and the icons must stay as they are.
  if (!co_await UIView::Hide(forceHide, animate)) co_return false;
  const auto view = RoomView();
  if (view) view->BlockHomeDecorInput(true, false);
  // The room is looked up on each poll, so the wait also ends if the room goes away.
  co_await Until([] {
    const auto room = Room();
    return !room || !room->isAnimatingPlacement;
  });
  if (const auto room = Room()) co_await room->ResetCameraPosition();
  co_await Until([view] { return !view || !view->isShowDialog; });
  // Done before the view is tested, so the icons are released even when the room screen is gone.
  G::asset->UnloadHomeDecorFurnitureIconBundles(currentShopCategory);
  if (!view) co_return true;
  view->SetUIVisible(true);
  view->RefreshSlotNotifications();
  if (const auto room = Room()) room->RefreshSlots();
  view->hideUIButtonState = HomeDecorRoomView::HideUIButtonState::ShowProgressing;
  view->hideUIButtonIcon->sprite = G::asset->GetSprite("home_decor_icon_hide");
  view->BlockHomeDecorInput(false, false);
  co_return true;
}

void HomeDecorShopSmallPanel::RefreshItems() {
  for (const auto& item : shopSmallFurnitureUIItems) item->Refresh();
}

bool HomeDecorShopSmallPanel::IsOpen(const std::string& address) const {
  return address == kAddress && Owner()->ActiveInHierarchy();
}

// Matches by prefix, so the addresses of the items and of the confirm button are accepted too,
// while IsOpen wants the exact panel address.
bool HomeDecorShopSmallPanel::CanMatch(const std::string& address) const { return address.starts_with(kAddress); }

Task<Ref<SceneObject>> HomeDecorShopSmallPanel::GetTarget(std::string address) {
  if (const auto at = address.find(kItemAddress); at != std::string::npos) {
    // The rest of the address must start with a number within the vector. It counts in listing
    // order, which the sorting around the divider can make differ from the order on screen.
    const int index = std::stoi(address.substr(at + std::strlen(kItemAddress)));
    co_return shopSmallFurnitureUIItems.at(index)->Owner();
  }
  if (address == std::string(kAddress) + "/confirm") co_return btnConfirm->Owner()->Parent();
  co_return nullptr;
}
