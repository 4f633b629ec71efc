/*
 * Draws one shop item from view data that it shares with its caller, and turns a press into a
 * preview in the open room. Setup stores the data and calls Refresh, which redraws everything from
 * it. A press places the piece or repaints the slot in the room, tells the panel which record is
 * selected, and marks the item as seen.
 */
#include "meta/home_decor/ui/home_decor_shop_small_furniture_ui_item.h"

#include "app/g.h"
#include "app/parameter.h"
#include "commerce/currency/player_currency_service.h"
#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(HomeDecorShopSmallFurnitureUIItem, Component);

namespace {

// The parse result is dereferenced without a check, so the text has to stay a valid colour.
const Color kShortColour = *Color::Parse("#FF678E");

// A balance equal to the price counts as enough: 100 against 100 keeps the default colour, 99 does
// not.
void ColourPrice(const Ref<Text>& text, CurrencyType type, int price) {
  text->color = G::playerCurrencyService->GetCount(type) < price ? kShortColour : Color();
}

}  // namespace

void HomeDecorShopSmallFurnitureUIItem::Setup(std::shared_ptr<HomeDecorShopSmallFurnitureViewData> viewData) {
  Owner()->SetActive(true);
  cachedViewData = std::move(viewData);
  Refresh();
  btnSelect->onClick.Clear();
  btnSelect->onClick.Add(this, &HomeDecorShopSmallFurnitureUIItem::OnButtonSelectClicked);
}

void HomeDecorShopSmallFurnitureUIItem::Refresh() {
  const auto data = cachedViewData;
  if (!data) return;
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  const bool unavailable = data->IsUnavailable();
  rootUnlocked->SetActive(data->isUnlocked);
  imgFurniture->sprite = imgFurnitureLocked->sprite = data->furnitureSprite;
  rootPreviewed->SetActive(data->isPreviewed);
  rootPreviewedCheck->SetActive(false);
  rootAvailable->SetActive(data->availableCount > 0);
  txtAvailableCount->SetText(
      CopyUtil::Format(copy("Popup_Meta_Shop_Furniture_Stock_Remain"), "0", data->availableCount));
  rootUnavailable->SetActive(unavailable);
  txtUnavailable->SetText(copy("Popup_Meta_Shop_Furniture_Stock_Used"));
  // A price shows only for an unlocked item with none in stock. Stars take precedence: an item
  // priced at 50 stars and 5 gems shows just the stars, and one with a copy left shows neither.
  rootStarCost->SetActive(data->isUnlocked && data->starCost > 0 && data->availableCount == 0);
  txtPriceStar->SetText(std::to_string(data->starCost));
  txtPriceStar->color = G::playerCurrencyService->CanWithdraw(PlayerCurrency::Stars(data->starCost))
                            ? Color()
                            : Parameter::COLOR_HOMEDECOR_STARS_INSUFFICIENT;
  rootGemCost->SetActive(data->isUnlocked && data->gemCost > 0 && data->starCost == 0 && data->availableCount == 0);
  txtPriceGems->SetText(std::to_string(data->gemCost));
  rootLocked->SetActive(!data->isUnlocked);
  // An item at or above the kNeverUnlocks level shows no level, since there is none to reach.
  txtUnlockLevel->Owner()->SetActive(data->unlockLevel < HomeDecorShopSmallPanel::kNeverUnlocks);
  txtUnlockLevel->SetText(CopyUtil::Format(copy("Popup_Meta_Shop_Furniture_Locked_Level"), "0", data->unlockLevel));
  textFurnitureName->SetText(G::homeDecorManager->GetDecorationNameCopy(data->furnitureIndex));
  rootInfo->SetActive(!unavailable);
  if (data->showNotification) {
    Detach(rootNew->Show());
  } else {
    Detach(rootNew->Hide(true, true));
  }
  rootTooltip->Owner()->SetActive(false);
  rootFurnitureName->Owner()->SetActive(false);
  // Runs after the star colour set above, so for an item without a gem price this choice is the
  // one that stays.
  if (data->gemCost < 1) {
    ColourPrice(txtPriceStar, CurrencyType::Stars, data->starCost);
  } else {
    ColourPrice(txtPriceGems, CurrencyType::Gems, data->gemCost);
  }
  premiumBadge->SetActive(data->isPremium);
}

void HomeDecorShopSmallFurnitureUIItem::OnButtonSelectClicked() {
  // The local pointer keeps the data alive through the calls below, even if cachedViewData is
  // replaced meanwhile.
  const auto data = cachedViewData;
  // An item already previewed ignores the press, so it is not placed twice, and a closing panel
  // accepts no new selection.
  if (!data || data->isPreviewed || !panel || panel->IsClosing()) return;
  const HouseInfoData room = G::homeDecorManager->currentOpenedRoom;
  const AppliedDecorationData record{room.houseIndex, room.roomIndex, data->slotIndex, data->furnitureIndex};
  if (const auto scene = G::homeDecorManager->currentRoomManager) {
    Detach(data->isPaint ? scene->Repaint(record, true, false) : scene->SpawnFurniture(record, true));
  }
  panel->SelectFurniture(this, data, record);
  Detach(rootFurnitureName->Show());
  // Written to the shared data, not just the view, so a later Refresh does not bring the badge
  // back.
  data->showNotification = false;
  Detach(rootNew->Hide(true, true));
}

void HomeDecorShopSmallFurnitureUIItem::OnDeselected() { Detach(rootFurnitureName->Hide(true, true)); }

void HomeDecorShopSmallFurnitureUIItem::AnimateShow() {
  const Ref<SceneObject> self = Owner();
  // Starts from nothing, reaches full size in 0.1 seconds, then punches for 0.15.
  self->SetLocalScale(Vec3(0));
  Tweens::NewSequence(self)
      .Append(Tweens::Scale(self, 1.0f, 0.1f))
      .Append(Tweens::PunchScale(self, Vec3(0.1f), 0.15f, 10, 1));
}
