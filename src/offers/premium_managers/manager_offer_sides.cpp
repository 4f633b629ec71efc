/*
 * Fills the two halves of the manager popups from an offer's view. Setup picks the managers out of
 * the rewards, sets their portraits, names and levels, hands the other rewards to the currency
 * displays, and words the texts by the options it is given. The pack side remembers which manager
 * it shows, so that ShowStation can be called again later without the offer. The bundle side
 * remembers whether the sale runs, and OnUpdate counts it down.
 */
#include "offers/premium_managers/manager_offer_sides.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/shop/shop_price_group.h"
#include "data/db/station_rows.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "offers/offer_old_price_view.h"
#include "offers/offer_view_data.h"
#include "offers/premium_managers/premium_manager_views.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ManagerPackSide, Component);
REGISTER_CLASS(ManagerBundleSide, Component);

namespace {

using namespace PremiumManagerViews;

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

// A missing sprite hides the image's whole object instead of leaving an empty picture; a later
// call with a sprite shows it again.
void ShowPicture(const Ref<Image>& image, const Ref<Sprite>& sprite) {
  TrySetSprite(image, sprite);
  TrySetActive(image ? image->Owner() : nullptr, sprite != nullptr);
}

// The pack popup looks an event manager's station up by its number, then by its name.
Ref<Sprite> IndexedEventStation(int managerId) {
  const PremiumManagerDB* row = Row(managerId, true);
  if (!row) return nullptr;
  // For a row with stationName "desk" and index 2 this tries "station_desk_2", then "station_desk"
  // among the world sprites, and last "station_desk" among the ordinary ones.
  if (auto sprite = G::asset->GetWorldSprite(fmt::format("station_{}_{}", row->stationName, row->index))) return sprite;
  const std::string plain = "station_" + row->stationName;
  if (auto sprite = G::asset->GetWorldSprite(plain)) return sprite;
  return G::asset->GetSprite(plain);
}

}  // namespace

void ManagerPackSide::Setup(const OfferViewData& offer, const Wording& wording) {
  // Kept for ShowStation, which may run again when the wording is no longer at hand.
  indexedEventStation = wording.indexedEventStation;
  // A pack holds one manager; should it hold more, the last is the one named.
  for (const CurrencyDisplayData& manager : Managers(offer.Rewards)) {
    isTLSManager = IsTimeLimitedSpaManager(manager);
    // This id feeds the name, the level range and the station below. With the indexed wording an
    // event manager goes by the event's number for it, otherwise by the id in the reward.
    managerId = isTLSManager && wording.indexedEventStation ? PortraitId(manager) : manager.Currency.id;
    ShowPicture(portrait, Portrait(PortraitId(manager), isTLSManager));
  }
  // Counts the extras that found a display, not those in the offer, so the title and the currency
  // row agree with what is seen.
  const bool withExtras = ShowExtras(offer.Rewards, displays) > 0;
  TrySetActive(currencyRoot, withExtras);
  const std::string name = Name(managerId, isTLSManager);
  title->SetText(withExtras || wording.alwaysPackTitle ? Format(Copy("Popup_IAP_PremiumManager_Manager_Name"), name)
                                                       : name);
  // A regular manager shows its levels in any wording; the option matters for event managers
  // alone.
  level->SetText(isTLSManager && !wording.rangeForEventManager
                     ? EventTitle()
                     : LevelRange("Popup_Store_PremiumManager_Pack_Level", managerId, isTLSManager));
  description->SetText(Format(Copy(wording.descriptionKey), name));
  price->SetVisuals(offer.PriceData);
  ShowStation();
}

// Reads the manager and the wording kept by Setup, so it must follow it. A picture not found the
// first time leaves the station hidden, and a later call can bring it up.
void ManagerPackSide::ShowStation() {
  ShowPicture(station, isTLSManager && indexedEventStation ? IndexedEventStation(managerId)
                                                           : PackStationPicture(managerId, isTLSManager));
}

void ManagerBundleSide::Setup(const OfferViewData& offer, bool isBlackFriday, bool plainEventTitle) {
  // The parameter hides the field of the same name, hence `this->`; OnUpdate reads the field.
  this->isBlackFriday = isBlackFriday;
  const auto managers = Managers(offer.Rewards);
  // Goes over all the slots, so those left from a larger bundle are switched off: with 4 slots and
  // 2 managers, slots 2 and 3 go dark.
  for (size_t j = 0; j < slots.size(); ++j) slots[j]->SetActive(j < managers.size());
  for (size_t j = 0; j < managers.size() && j < portraits.size(); ++j) {
    const bool tls = IsTimeLimitedSpaManager(managers[j]);
    ShowPicture(portraits[j], Portrait(PortraitId(managers[j]), tls));
    // There may be fewer level texts than portraits; a manager past the last text still gets its
    // portrait.
    if (j >= levels.size()) continue;
    if (tls) {
      // The event's managers are named by their event, either by its bare title or by that title
      // set into the bundle's own phrase.
      levels[j]->SetText(plainEventTitle ? EventTitle() : BundleEventLevel());
    } else {
      levels[j]->SetText(LevelRange("Popup_IAP_PremiumManagerMegaPack_Level", managers[j].Currency.id));
    }
  }
  TrySetActive(currencyRoot, ShowExtras(offer.Rewards, displays) > 0);
  title->SetText(
      Copy(isBlackFriday ? "Popup_IAP_Sales_BlackFriday_Manager_Title" : "Popup_IAP_PremiumManagerMegaPack_Title"));
  description->SetText(
      Copy(isBlackFriday ? "Popup_IAP_Sales_BlackFriday_Manager_Desc" : "Popup_IAP_PremiumManagerMegaPack_Desc"));
  tag->SetText(Copy(isBlackFriday ? "Popup_IAP_Sales_BlackFriday_Manager_Sale_Tag"
                                  : "Popup_IAP_PremiumManagerMegaPack_Button_Banner"));
  // Set whether or not the sale runs, unlike the timer itself, which OnUpdate writes during a sale
  // only.
  TrySetText(timerCaption, Copy("Popup_IAP_Sales_BlackFriday_Manager_Timer_Desc"));
  price->SetVisuals(offer.PriceData);
  oldPrice->Setup(offer.OldPriceData, "");
}

// Goes by the flag given to Setup, so a sale that ends while the popup is open leaves the timer at
// zero time rather than frozen.
void ManagerBundleSide::OnUpdate() {
  if (isBlackFriday) TrySetText(timer, BlackFridayTimerText());
}
