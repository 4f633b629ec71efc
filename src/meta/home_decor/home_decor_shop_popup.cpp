/*
 * Lists the furniture that can be bought for the open room and carries a purchase through to the
 * banner and the reward popup. Setup fills the room and category tabs; the first category tab
 * presses itself, which leads through SelectShopCategory to a new listing and then to a detached
 * choice of the first card. A card and the information card share one view data object per piece,
 * so stock, highlight and mark are changed there and then drawn by refreshing the cards. Tabs and
 * cards reach the popup through Shop(), which may give nothing. Hide hands the screen back to the
 * room view.
 */
#include "meta/home_decor/home_decor_shop_popup.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_opening.h"
#include "data/db/db_service.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/home_decor/home_decor_star_currency_hud_item.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "meta/home_decor/ui/home_decor_get_decoration_popup.h"
#include "meta/home_decor/ui/home_decor_shop_small_panel.h"
#include "ui/hub/ui_root.h"
#include "ui/popups/generic_popup.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(HomeDecorShopPopup, UIPopup);
REGISTER_CLASS(HomeDecorShopDecorationUIItem, Component);
REGISTER_CLASS(HomeDecorShopCategoryTabItem, Component);
REGISTER_CLASS(HomeDecorShopRoomTabItem, Component);

namespace {

constexpr float kBoughtBannerSeconds = 1.5f;
const Color kShortColour = *Color::Parse("#FF678E");

// Dereferences the global without a check, so the manager must exist before any tab or card is set
// up.
HomeDecorManager& Manager() { return *G::homeDecorManager; }
std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }
// The cards and tabs hold no pointer to their popup and look it up here instead. The result is
// empty when the popup is not loaded, so callers test it first.
Ref<HomeDecorShopPopup> Shop() { return G::uiRoot->homeDecorShopPopup.IfLoaded(); }

const std::vector<std::string>& ShopCategories() { return G::dbService->db->homeDecorShopCategoryList.categories; }
const std::vector<std::string>& RoomCategories() { return G::dbService->db->homeDecorRoomCategoryList.categories; }

// The lists of the template keep their first element as the model for the rest.
template <class T>
Ref<T> ElementAt(std::vector<Ref<T>>& list, size_t index, const Ref<SceneObject>& parent) {
  while (list.size() <= index) list.push_back(Clone(list.front(), parent));
  // The list only grows: with one element and index 2, two clones are added. Callers put surplus
  // elements to sleep themselves, and the template must supply at least one element, as front()
  // has nothing to clone otherwise.
  return list[index];
}

}  // namespace

void HomeDecorShopPopup::ColourPrice(const Ref<Text>& text, CurrencyType type, int price) {
  // A balance equal to the price is enough: 300 against 300 stays white, 299 against 300 takes the
  // other colour.
  text->color = G::playerCurrencyService->GetCount(type) < price ? kShortColour : Color();
}

void HomeDecorShopPopup::Setup(std::string targetShopCategory) {
  titleText->SetText(Copy("Popup_Meta_Shop_Title"));
  // Setup can run again on the same popup, so each button is cleared first. Without that, a second
  // run would add a second handler and one press would act twice.
  addGemsButton->onClick.Clear();
  addGemsButton->onClick.Add(this, &HomeDecorShopPopup::OnAddGemsButtonPressed);
  closeButton->onClick.Clear();
  closeButton->onClick.Add(this, &HomeDecorShopPopup::OnButtonClosePressed);
  highlightBtnPurchase->onClick.Clear();
  highlightBtnPurchase->onClick.Add(this, &HomeDecorShopPopup::OnHighlightButtonPurchasePressed);
  RefreshCurrencies();

  const std::string currentRoom = Manager().GetCurrentOpenedRoomCategory();
  // Stays 0 when no room category matches the open room.
  selectedRoomIndex = 0;
  const auto rooms = RoomCategories();
  for (size_t i = 0; i < rooms.size(); ++i) {
    const bool selected = rooms[i] == currentRoom;
    if (selected) selectedRoomIndex = static_cast<int>(i);
    ElementAt(homeDecorShopRoomTabItems, i, rootRoomTabs)->Setup(static_cast<int>(i), rooms[i], selected);
  }
  // Tabs beyond the list are put to sleep rather than destroyed. With 3 rooms and 5 tabs, the last
  // two go dark and can be used again by a later Setup.
  for (size_t i = rooms.size(); i < homeDecorShopRoomTabItems.size(); ++i) {
    homeDecorShopRoomTabItems[i]->Owner()->SetActive(false);
  }

  // The categories with something new are gathered before any category tab is set up, because
  // setting up the first tab lists its pieces and erases them from the recent unlocks. Each
  // category goes in once, and only for a piece whose slot category exists in the open room; an
  // index with no row is passed over.
  std::vector<std::string> fresh;
  for (const int index : HomeDecorManager::Data().recentlyUnlockedFurnitureIndexes) {
    const auto row = G::dbService->GetFurnitureDB(index);
    if (row && Manager().IsSlotCategoryExistsInRoom(Manager().currentOpenedRoom, row->slotCategory) &&
        std::ranges::find(fresh, row->shopCategory) == fresh.end()) {
      fresh.push_back(row->shopCategory);
    }
  }
  // The first tab lists its furniture as it is selected. Listing it a second time would spend its marks of new
  // furniture before the player has seen them.
  selectedShopCategoryUiIndex = 0;
  const auto categories = ShopCategories();
  for (size_t i = 0; i < categories.size(); ++i) {
    const bool notify = std::ranges::find(fresh, categories[i]) != fresh.end();
    ElementAt(homeDecorShopCategoryTabItems, i, rootShopCategoryTabs)
        ->Setup(static_cast<int>(i), categories[i], i == 0, notify);
  }
  for (size_t i = categories.size(); i < homeDecorShopCategoryTabItems.size(); ++i) {
    homeDecorShopCategoryTabItems[i]->Owner()->SetActive(false);
  }
  // The requested category is selected after the loop, since SelectShopCategory works on tabs that
  // must already exist and has to switch off the first one.
  if (const auto target = std::ranges::find(categories, targetShopCategory);
      !targetShopCategory.empty() && target != categories.end()) {
    SelectShopCategory(static_cast<int>(target - categories.begin()));
  }
  // The room's own interface is hidden while the shop is up. Hide shows it again.
  if (const auto view = Manager().homeDecorRoomView) view->SetUIVisible(false);
  soldOutText->SetText(Copy("Popup_Meta_Shop_Furniture_Empty"));
  textBought->SetText(Copy("Popup_Meta_Shop_Furniture_Banner_Bought"));
}

void HomeDecorShopPopup::RefreshCurrencies() {
  starCurrencyHUDItem->Setup();
  gemsText->SetText(PrettyString(G::playerCurrencyService->GetCount(CurrencyType::Gems)));
}

void HomeDecorShopPopup::SelectShopCategory(int index) {
  const auto& categories = ShopCategories();
  if (index < 0 || index >= static_cast<int>(categories.size())) return;
  // The tab that is left gives up its icon bundles. Selecting the same tab again skips this,
  // because the listing below still needs those icons. The second test covers an index left over
  // from a longer category list.
  if (selectedShopCategoryUiIndex != index && selectedShopCategoryUiIndex < static_cast<int>(categories.size())) {
    homeDecorShopCategoryTabItems[selectedShopCategoryUiIndex]->Refresh(false);
    G::asset->UnloadHomeDecorFurnitureIconBundles(categories[selectedShopCategoryUiIndex]);
  }
  selectedShopCategoryUiIndex = index;
  homeDecorShopCategoryTabItems[index]->Refresh(true);
  shopCategoryNameText->SetText(Copy("Popup_Meta_Shop_Shop_Category_Tab_" + categories[index]));
  RefreshDecorationItems();
  // Detached because the choice of the first card may have to wait until the popup is visible, as
  // when Setup runs before it is shown.
  Detach(SelectFirstFurniture());
}

void HomeDecorShopPopup::SelectRoomCategory(int index) {
  // The old tab is switched off before the new one is switched on, so choosing the tab that is
  // already selected still ends with it active.
  if (selectedRoomIndex < static_cast<int>(homeDecorShopRoomTabItems.size())) {
    homeDecorShopRoomTabItems[selectedRoomIndex]->Refresh(false);
  }
  selectedRoomIndex = index;
  homeDecorShopRoomTabItems.at(index)->Refresh(true);
  RefreshDecorationItems();
  Detach(SelectFirstFurniture());
}

// Reads stock, unlocks and recent unlocks from the manager and builds new view data for each piece
// it keeps. Reading has a side effect: a listed piece leaves the recent unlocks, so a second run
// over the same category shows no marks.
void HomeDecorShopPopup::RefreshDecorationItems() {
  const auto& categories = ShopCategories();
  if (selectedShopCategoryUiIndex >= static_cast<int>(categories.size())) return;
  const std::string category = categories[selectedShopCategoryUiIndex];
  // The bundles are loaded before the loop, which asks for a sprite from them for each piece.
  G::asset->LoadHomeDecorFurnitureIconBundles(category);
  HomeDecorShopManager& shop = Manager().shopManager;
  auto& fresh = HomeDecorManager::Data().recentlyUnlockedFurnitureIndexes;
  const auto view = Manager().homeDecorRoomView;
  const int slotIndex = view && view->homeDecorShopSmallPanel ? view->homeDecorShopSmallPanel->selectedSlotIndex : 0;
  size_t kept = 0;
  for (const auto& row : G::dbService->GetFurnitureDBsForShopCategory(category)) {
    const int remaining = shop.GetFurnitureRemainingStock(row->index);
    // Pieces that are sold out or have no slot category in the open room are skipped before their
    // entry is erased, so they keep their mark for a later listing.
    if (remaining <= 0 || !Manager().IsSlotCategoryExistsInRoom(Manager().currentOpenedRoom, row->slotCategory))
      continue;
    auto data = std::make_shared<HomeDecorShopDecorationViewData>();
    // The mark has to be read before the erase on the next line, which would otherwise make it
    // false for each piece.
    data->showNotification = std::ranges::find(fresh, row->index) != fresh.end();
    std::erase(fresh, row->index);
    data->furnitureIndex = row->index;
    data->remainingStockCount = remaining;
    data->totalStockCount = row->stock;
    data->starCost = row->starCost;
    data->gemCost = row->gemCost;
    data->furnitureSprite = G::asset->GetSpriteHomeDecorFurnitureIcon(row->furnitureId, false);
    data->unlockLevel = shop.GetFurnitureUnlockLevel(row->index);
    data->isUnlocked = shop.CheckFurnitureUnlocked(row->index);
    data->slotIndex = slotIndex;
    data->isPremium = row->isPremium;
    // The card is picked by the count of pieces kept, not by the row. If rows 0 and 2 pass and row
    // 1 is sold out, they take cards 0 and 1 with no gap.
    ElementAt(shopDecorationUiItems, kept, rootShopDecorationUiItem)->Setup(data);
    ++kept;
  }
  // With 4 pieces and 7 cards, cards 4 to 6 lose their view data and go dark, so
  // SelectFirstFurniture cannot pick a piece from an earlier listing.
  for (size_t i = kept; i < shopDecorationUiItems.size(); ++i) {
    shopDecorationUiItems[i]->cachedViewData = nullptr;
    shopDecorationUiItems[i]->Owner()->SetActive(false);
  }
  // The count is also 0 when the category has stock but none of it fits the open room, and the
  // text shows then too.
  rootSoldOutText->SetActive(kept == 0);
}

Task<> HomeDecorShopPopup::SelectFirstFurniture() {
  if (infoCardShow) {
    rootHighlightedDecorationAnimator->SetTrigger("Hide");
    infoCardShow = false;
  }
  // Waits for the popup to become active, or to die, which also ends the wait. The test after it
  // must come before any widget is touched.
  co_await Until([this] { return !IsAlive() || Owner()->ActiveInHierarchy(); });
  if (!IsAlive()) co_return;
  for (const auto& card : shopDecorationUiItems) {
    if (card->Owner()->ActiveSelf() && card->cachedViewData) {
      // A Hide sent above may still be pending in the animator. It is withdrawn so that it does
      // not close the card that SelectFurniture is about to show.
      rootHighlightedDecorationAnimator->ResetTrigger("Hide");
      SelectFurniture(card->cachedViewData);
      co_return;
    }
  }
}

void HomeDecorShopPopup::SelectFurniture(std::shared_ptr<HomeDecorShopDecorationViewData> viewData) {
  // The old piece is cleared before the new one is marked. OnPurchaseHandled passes the same
  // object back in, and the opposite order would leave it without its highlight.
  if (highlightedShopDecorationViewData) {
    highlightedShopDecorationViewData->isHighlighted = false;
    highlightedShopDecorationViewData->showNotification = false;
  }
  if (viewData) {
    viewData->isHighlighted = true;
    const std::string id = Manager().GetFurnitureId(viewData->furnitureIndex);
    imgFurniture->sprite = imgFurnitureLocked->sprite = viewData->furnitureSprite;
    txtFurnitureName->SetText(Manager().GetDecorationNameCopy(id));
    txtFurnitureDesc->SetText(Manager().GetDecorationDescCopy(id));
    // A price tag needs an unlocked piece and a price above 0, so a piece at 3 stars and 0 gems
    // shows only the stars. A locked piece shows neither, but its level.
    rootStarCost->SetActive(viewData->isUnlocked && viewData->starCost > 0);
    txtPriceStar->SetText(std::to_string(viewData->starCost));
    ColourPrice(txtPriceStar, CurrencyType::Stars, viewData->starCost);
    rootGemCost->SetActive(viewData->isUnlocked && viewData->gemCost > 0);
    txtPriceGems->SetText(std::to_string(viewData->gemCost));
    ColourPrice(txtPriceGems, CurrencyType::Gems, viewData->gemCost);
    rootLocked->SetActive(!viewData->isUnlocked);
    rootUnlocked->SetActive(viewData->isUnlocked);
    txtUnlockLevelDesc->SetText(Copy("Popup_Meta_Shop_Furniture_Tap_Desc_Locked_Top"));
    txtUnlockLevel->SetText(
        CopyUtil::Format(Copy("Popup_Meta_Shop_Furniture_Tap_Desc_Locked_Bottom"), "0", viewData->unlockLevel));
    // TryPurchaseFurniture does not check the unlock level, so in this popup it is the hidden
    // button that holds back the purchase of a locked piece.
    rootHighlightBtnPurchase->SetActive(viewData->isUnlocked);
  }
  highlightedShopDecorationViewData = viewData;
  infoCardShow = bool(viewData);
  // Null closes the information card, without the sound, and leaves its old texts in place.
  rootHighlightedDecorationAnimator->SetTrigger(viewData ? "Show" : "Hide");
  if (viewData) G::audioPlayer->PlayClip(AudioType::SFX_card_swipe);
  RefreshShownCards();
}

// Sleeping cards are passed over. An active one may go to sleep here, since Refresh switches off a
// card whose stock has run out.
void HomeDecorShopPopup::RefreshShownCards() {
  for (const auto& card : shopDecorationUiItems) {
    if (card->Owner()->ActiveSelf()) card->Refresh();
  }
}

Task<> HomeDecorShopPopup::OnHighlightButtonPurchasePressed() {
  // Keeps its own share of the view data, so the piece that was paid for stays the same across the
  // wait even if another card is highlighted or the list is rebuilt.
  const auto chosen = highlightedShopDecorationViewData;
  if (!chosen) co_return;
  FurniturePurchaseResult result = FurniturePurchaseResult::None;
  if (Manager().shopManager.TryPurchaseFurniture(chosen->furnitureIndex, chosen->slotIndex, result)) {
    // Input is blocked for the length of the banner and released below under the same name; both
    // calls must stay paired on this path.
    F::BlockInput(true, false, "OnHighlightButtonPurchasePressed");
    rootHighlightedDecorationAnimator->SetTrigger("ShowBought");
    co_await Delay(kBoughtBannerSeconds);
    const PlayerCurrency piece(CurrencyType::Furniture, 1, chosen->furnitureIndex);
    Detach(G::uiRoot->ShowHomeDecorGetDecorationPopup(
        std::vector{CurrencyDisplayData::AsCurrency(piece, HomeDecorGetDecorationPopup::RewardStyle())}, false));
    // The shared count follows the purchase without a new listing. A piece with 1 left drops to 0,
    // and the refresh below takes its card off the shelf.
    --chosen->remainingStockCount;
    // The popup may have gone during the wait. Its widgets are touched only while it lives, but
    // the block on input is lifted either way.
    if (IsAlive()) {
      RefreshShownCards();
      RefreshCurrencies();
    }
    chosen->isHighlighted = false;
    chosen->showNotification = false;
    F::BlockInput(false, false, "OnHighlightButtonPurchasePressed");
    co_return;
  }
  // Only a shortage of gems or stars opens something. Any other refusal, such as
  // InsufficientStock, ends here with nothing shown.
  if (result == FurniturePurchaseResult::InsufficientGems) {
    F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::out_of_gems_meta,
                OpenShopReason::HomeDecorInsufficientGems);
  } else if (result == FurniturePurchaseResult::InsufficientStars) {
    G::uiRoot->OpenGenericPopup()->SetState(GenericPopup::GenericPopupState::HomeDecorInsufficientStars);
  }
}

void HomeDecorShopPopup::OnAddGemsButtonPressed() {
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::meta_shop_top_bar, OpenShopReason::None);
}

void HomeDecorShopPopup::OnButtonClosePressed() {
  Detach(Hide());
  Manager().shouldShowReminderNotifOnShopButton = false;
}

Task<bool> HomeDecorShopPopup::Hide() {
  const bool hidden = co_await UIPopup::Hide();
  // When the base popup does not hide, the shop is still up, so the room's interface must stay
  // hidden.
  if (!hidden) co_return false;
  if (const auto view = Manager().homeDecorRoomView) {
    view->SetUIVisible(true);
    // The slots are refreshed after the shop has closed, so that they take in what was bought.
    if (const auto room = Manager().currentRoomManager) room->RefreshSlots();
    view->RefreshSlotNotifications();
  }
  co_return true;
}

void HomeDecorShopPopup::OnPurchaseHandled() {
  RefreshCurrencies();
  RefreshShownCards();
  // Selecting the same piece again redraws its prices in the colours of the new balance. It also
  // plays the sound and sends the Show trigger once more.
  if (highlightedShopDecorationViewData) SelectFurniture(highlightedShopDecorationViewData);
}

// --- A furniture card

void HomeDecorShopDecorationUIItem::Setup(std::shared_ptr<HomeDecorShopDecorationViewData> viewData) {
  Owner()->SetActive(true);
  cachedViewData = std::move(viewData);
  Refresh();
  btnSelect->onClick.Clear();
  btnSelect->onClick.Add(this, &HomeDecorShopDecorationUIItem::OnButtonSelectClicked);
}

void HomeDecorShopDecorationUIItem::Refresh() {
  const auto data = cachedViewData;
  const bool inStock = data && data->remainingStockCount > 0;
  if (inStock) {
    imgFurniture->sprite = imgFurnitureLocked->sprite = data->furnitureSprite;
    rootHighlighted->SetActive(data->isHighlighted);
    rootStock->SetActive(false);
    // The text is filled in two passes: with 2 left of 5, the first puts 2 in place 0 and the
    // second puts 5 in place 1.
    std::string stock = CopyUtil::Format(Copy("Popup_Meta_Shop_Furniture_Stock_Value"), "0", data->remainingStockCount);
    txtStock->SetText(CopyUtil::Format(stock, "1", data->totalStockCount));
    rootStarCost->SetActive(data->isUnlocked && data->starCost > 0);
    txtPriceStar->SetText(std::to_string(data->starCost));
    HomeDecorShopPopup::ColourPrice(txtPriceStar, CurrencyType::Stars, data->starCost);
    rootGemCost->SetActive(data->isUnlocked && data->gemCost > 0);
    txtPriceGems->SetText(std::to_string(data->gemCost));
    HomeDecorShopPopup::ColourPrice(txtPriceGems, CurrencyType::Gems, data->gemCost);
    rootLocked->SetActive(!data->isUnlocked);
    txtUnlockLevel->SetText(CopyUtil::Format(Copy("Popup_Meta_Shop_Furniture_Locked_Level"), "0", data->unlockLevel));
    premiumBadge->SetActive(data->isPremium);
    if (data->showNotification) {
      Detach(notifNew->Show());
    } else {
      Detach(notifNew->Hide(true, false));
    }
  }
  // Without view data or stock the card hides itself and its widgets keep their old content, which
  // the next Setup replaces.
  Owner()->SetActive(inStock);
}

void HomeDecorShopDecorationUIItem::OnButtonSelectClicked() {
  const auto data = cachedViewData;
  const auto shop = Shop();
  // A tap on the highlighted card is ignored, so the information card does not replay its
  // entrance.
  if (!data || !shop || data->isHighlighted) return;
  const bool wasNew = data->showNotification;
  shop->SelectFurniture(data);
  // The mark is taken away after SelectFurniture, because that refreshes all shown cards and would
  // show it again while the flag is still set.
  if (wasNew) {
    Detach(notifNew->Hide(true, true));
    data->showNotification = false;
  }
}

// --- The tabs

void HomeDecorShopCategoryTabItem::Setup(int inIndex, std::string inShopCategory, bool isSelected, bool showNotif) {
  Owner()->SetActive(true);
  index = inIndex;
  shopCategory = std::move(inShopCategory);
  activeCategoryImage->sprite = inactiveCategoryImage->sprite =
      G::asset->GetSpriteHomeDecorShopCategoryIcon(shopCategory);
  categoryNameText->SetText(Copy("Popup_Meta_Shop_Shop_Category_Tab_" + shopCategory));
  tabButton->onClick.Clear();
  tabButton->onClick.Add(this, &HomeDecorShopCategoryTabItem::OnTabButtonPressed);
  Refresh(isSelected);
  // Pressing the tab lists its furniture through the popup, which must already be loaded for
  // Shop() to find it.
  if (isSelected) OnTabButtonPressed();
  // Has to come last: both Refresh and the press above switch the mark off, and the first tab
  // would lose it.
  newFurnitureNotif->SetActive(showNotif);
}

void HomeDecorShopCategoryTabItem::Refresh(bool isSelected) {
  rootActive->SetActive(isSelected);
  rootInactive->SetActive(!isSelected);
  // Both selecting and leaving a tab count as having seen its news.
  newFurnitureNotif->SetActive(false);
}

void HomeDecorShopCategoryTabItem::OnTabButtonPressed() {
  if (const auto shop = Shop()) shop->SelectShopCategory(index);
}

void HomeDecorShopRoomTabItem::Setup(int inIndex, std::string inRoomCategory, bool isSelected) {
  Owner()->SetActive(true);
  index = inIndex;
  roomCategory = std::move(inRoomCategory);
  // The name is looked up by position, so the index must be the room's place in the room category
  // list.
  const std::string name = G::homeDecorManager->GetRoomCategoryNameCopy(index);
  activeRoomText->SetText(name);
  inactiveRoomText->SetText(name);
  tabButton->onClick.Clear();
  tabButton->onClick.Add(this, &HomeDecorShopRoomTabItem::OnTabButtonPressed);
  Refresh(isSelected);
}

void HomeDecorShopRoomTabItem::Refresh(bool isSelected) {
  rootActive->SetActive(isSelected);
  rootInactive->SetActive(!isSelected);
}

void HomeDecorShopRoomTabItem::OnTabButtonPressed() {
  if (const auto shop = Shop()) shop->SelectRoomCategory(index);
}
