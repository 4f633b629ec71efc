/*
 * Fills the shop's manager entries and starts their purchases. Setup may be called again on the
 * same entry: it binds the buy button once, then replaces the kept offer and redraws all the
 * parts. The buy button uses the offer kept by the latest Setup. Whether the sale runs is also
 * read in Setup, and OnUpdate relies on that to count down.
 */
#include "offers/premium_managers/offer_manager_items.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/shop/shop_price_group.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "offers/offer_handler.h"
#include "offers/premium_managers/premium_manager_views.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(OfferManagerPackItem, Component);
REGISTER_CLASS(OfferManagerBundleItem, Component);

namespace {

using namespace PremiumManagerViews;

// Used at the purchase in place of the view's own TierIndex, so a pack entry must be given a view
// of this tier.
constexpr int kPackTier = 2;

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

}  // namespace

void OfferManagerPackItem::Setup(const OfferViewData& view, bool isTLS) {
  // Bound on the first Setup alone; a second binding would make one tap try to buy twice.
  if (!std::exchange(initialized, true)) buyButton->onClick.Add(this, &OfferManagerPackItem::OnClickBuy);
  isBlackFriday = IsBlackFriday();
  cachedOffer = view;

  const auto managers = Managers(view.Rewards);
  // Without a manager in the rewards, id 0 serves for the lookups below, and the portrait stays
  // untouched.
  const int managerId = managers.empty() ? 0 : managers.front().Currency.id;
  if (!managers.empty()) TrySetSprite(managerImage, Portrait(PortraitId(managers.front()), isTLS));
  const int extras = ShowExtras(view.Rewards, currencyDisplayViews);
  TrySetActive(rootRewards, extras > 0);

  const Ref<Sprite> station = PackStationPicture(managerId, isTLS);
  TrySetSprite(stationImage, station);
  // An empty image would draw as a white square.
  if (stationImage) stationImage->Owner()->SetActive(static_cast<bool>(station));
  const std::string name = Name(managerId, isTLS);
  // Extras make it a pack: the name goes into the copy's {0}. A manager sold alone is titled by
  // the bare name.
  titleText->SetText(extras > 0 ? CopyUtil::Format(Copy("Popup_Store_PremiumManager_Pack"), "0", name) : name);
  priceText->SetVisuals(view.PriceData);
  TrySetText(levelText, isTLS ? EventTitle() : LevelRange("Popup_Store_PremiumManager_Pack_Level", managerId));
  ShowDiscountTag(discountText, view);
  TrySetText(discountDescText, Copy("HUD_IAP_Sales_BlackFriday_Manager_Sale_Tag"));
  // Writes the countdown at once, so the entry doesn't show an old text until the next update.
  OnUpdate();
}

void OfferManagerPackItem::OnClickBuy() {
  G::offerHandler->TryPurchaseSpecialOffer(cachedOffer.OfferId, kPackTier, false);
}

void OfferManagerPackItem::OnUpdate() {
  if (isBlackFriday) TrySetText(timerText, BlackFridayTimerText());
}

// Unlike the pack entry, this takes no event flag: each manager's reward type tells which portrait
// to use.
void OfferManagerBundleItem::Setup(const OfferViewData& view) {
  if (!std::exchange(initialized, true)) btnBuy->onClick.Add(this, &OfferManagerBundleItem::OnClickBuy);
  isBlackFriday = IsBlackFriday();
  cachedOffer = view;
  // All the pictures are hidden first and the loop below shows as many as there are managers, so
  // none stay from an earlier bundle.
  for (const Ref<Image>& picture : imgManagers) picture->Owner()->SetActive(false);

  const int mapId = G::sagaMapService->sagaMapId;
  // Map 3 gives the sprite "map_3", and the next line the copy key "Popup_MapLocation_Name_3",
  // whose text then fills the {0} of the location line.
  TrySetSprite(imgSpa, G::asset->GetSprite("map_" + std::to_string(mapId), true));
  const std::string place = Copy(CopyUtil::Format("Popup_MapLocation_Name_{0}", "0", mapId));
  TrySetText(txtWorldName, CopyUtil::Format(Copy("Popup_Store_PremiumManagerMegaPack_Location"), "0", place));
  txtTitle->SetText(Copy("Popup_Store_PremiumManagerMegaPack_Title"));
  TrySetText(txtTag, Copy(isBlackFriday ? "HUD_IAP_Sales_BlackFriday_Manager_Sale_Tag"
                                        : "Popup_Store_PremiumManagerMegaPack_Ribbon"));
  ShowDiscountTag(txtDiscount, view);

  const auto managers = Managers(view.Rewards);
  // Stops at the shorter list; managers beyond the last picture are in the offer but not drawn.
  for (size_t j = 0; j < managers.size() && j < imgManagers.size(); ++j) {
    imgManagers[j]->Owner()->SetActive(true);
    TrySetSprite(imgManagers[j], Portrait(PortraitId(managers[j]), IsTimeLimitedSpaManager(managers[j])));
  }
  TrySetActive(rootItems, ShowExtras(view.Rewards, currencyDisplayViews) > 0);
  priceGroup->SetVisuals(view.PriceData);
  OnUpdate();
}

// A bundle's tier differs from offer to offer, so it comes from the kept view rather than a
// constant.
void OfferManagerBundleItem::OnClickBuy() {
  G::offerHandler->TryPurchaseSpecialOffer(cachedOffer.OfferId, cachedOffer.TierIndex, false);
}

void OfferManagerBundleItem::OnUpdate() {
  if (isBlackFriday) TrySetText(txtTimer, BlackFridayTimerText());
}
