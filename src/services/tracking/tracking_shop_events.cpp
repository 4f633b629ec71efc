/*
 * Sends shop openings, product views and upgrade clicks to the analytics. Each sending handler
 * first returns early if its guard fails, then reads what it needs from the game's globals and
 * calls PublisherAnalytics. Product views share one payload of trigger and placement, built once
 * per call and reused for each product sent. The handlers for offers differ mainly in how they
 * pick the products: by position in the chain, or by asking the event manager about each tier. The
 * menu hooks at the end only refresh the global values.
 */
#include "services/tracking/tracking_handler.h"

#include "app/g.h"
#include "commerce/shop/shop_opening.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "offers/chained_offer/chained_offer_manager.h"

namespace {

// The shop opens by itself when the player runs short of gems; from everywhere else the player asked for it.
bool OpensByItself(TrackingShopOpenSource source) {
  using enum TrackingShopOpenSource;
  // The list must name each source that opens the shop unasked. A source left out falls to the
  // default and is reported with the trigger icon, as if the player had tapped for it.
  switch (source) {
    case out_of_gems_revive:
    case out_of_gems_meta:
    case out_of_gems_specialoffer:
    case out_of_gems_upgrade:
    case out_of_gems_helpers:
    case out_of_gems_boosters:
    case out_of_gems_wheel:
    case out_of_gems_hearts: return true;
    default: return false;
  }
}

}  // namespace

void TrackingHandler::TrackEnterShop(ShopType shopType, TrackingShopOpenSource trackingShopOpenSource) {
  if (!TrackingAndGameReady()) return;
  const bool highTier = G::userData->IapData.highTierGemsUnlocked;
  std::string type = highTier ? "shop_main_long_2" : "shop_main_long_1";
  std::string placement = "main";
  // The meta shop replaces both type and placement, while the pre-shop replaces only the type. A
  // pre-shop with the high gem tier unlocked is sent as "shop_main_short_2" with placement "main";
  // any other shop type keeps the long form.
  if (shopType == ShopType::ShopMeta) {
    type = "shop_meta";
    placement = "meta";
  } else if (shopType == ShopType::PreShop) {
    type = highTier ? "shop_main_short_2" : "shop_main_short_1";
  }
  const std::string trigger = EnumName(OpensByItself(trackingShopOpenSource) ? TrackingProductTrigger::auto_popup
                                                                             : TrackingProductTrigger::icon);
  // The second argument is "shop_main" for the meta shop too, so only type and placement tell the
  // two apart.
  PublisherAnalytics::ShopEntered(EnumName(trackingShopOpenSource), "shop_main", type,
                                  PlacementPayload(trigger, placement));
}

void TrackingHandler::TrackProductViewed(const std::string& viewedProductId, const std::string& trigger,
                                         const std::string& placement) {
  if (!TrackingOn()) return;
  PublisherAnalytics::ProductViewed(viewedProductId, viewedProductId, PlacementPayload(trigger, placement));
}

void TrackingHandler::TrackProductViewedShopShort(const std::vector<std::string>& shownProductIds) {
  if (!TrackingAndGameReady() || shownProductIds.empty()) return;
  const AdditionalData payload =
      PlacementPayload(EnumName(TrackingProductTrigger::icon), EnumName(TrackingProductPlacement::shop_short));
  for (const std::string& id : shownProductIds) PublisherAnalytics::ProductViewed(id, id, payload);
}

void TrackingHandler::TrackProductViewedChainedOffer(const std::string& trigger, const std::string& placement) {
  if (!TrackingOn()) return;
  ChainedOfferData offer;
  if (!G::ChainedOfferManager->GetChainedOfferData(offer) || offer.Tiers.empty()) return;
  // The loop below starts one past this index: with index 1 and four tiers, tiers 2 and 3 are
  // reported, and with index 3 none.
  const int current = G::userData->chainedOfferUserData.currTierIdx;
  const AdditionalData payload = PlacementPayload(trigger, placement);
  // Only the tiers still ahead of the player are on show.
  for (int tier = current + 1; tier < std::ssize(offer.Tiers); ++tier) {
    const std::string& id = offer.Tiers[tier].ProductId;
    // A tier without a product id is passed over, but the tiers after it are still reported.
    if (!id.empty()) PublisherAnalytics::ProductViewed(id, id, payload);
  }
}

void TrackingHandler::TrackProductViewedScheduledOffer(ScheduledOfferType scheduledOfferType,
                                                       const std::string& trigger, const std::string& placement) {
  if (!TrackingOn()) return;
  const auto offer = G::liveEventManager->GetScheduledOfferData(scheduledOfferType);
  if (!offer || offer->Tiers.empty()) return;
  const AdditionalData payload = PlacementPayload(trigger, placement);
  for (const auto& tier : offer->Tiers) {
    // Availability is asked tier by tier, so the reported tiers need not be consecutive, unlike
    // those of a chained offer.
    if (G::liveEventManager->IsScheduledOfferProductAvailableToPurchase(tier.ProductId)) {
      PublisherAnalytics::ProductViewed(tier.ProductId, tier.ProductId, payload);
    }
  }
}

void TrackingHandler::TrackClickUpgrade(bool isBulkUpgrade) {
  if (!TrackingOn()) return;
  // Single and bulk upgrades differ only in the element's name.
  PublisherAnalytics::UiInteraction("click", isBulkUpgrade ? "bulk_upgrade" : "single_upgrade", "upgrade_station",
                                    "button", {});
}

void TrackingHandler::TrackOpenUpgradePopup(const std::string& uiName, const std::string& uiLocation) {
  if (!TrackingOn()) return;
  PublisherAnalytics::UiInteraction("click", uiName, uiLocation, "button", {});
}

// The menus' view hooks hand the kit its global values and send nothing of their own.
void TrackingHandler::TrackViewDailyReward() { RefreshGlobalValues(); }

void TrackingHandler::TrackOpenWorldMap() { RefreshGlobalValues(); }

void TrackingHandler::TrackOpenSpinWheelMenu() { RefreshGlobalValues(); }

void TrackingHandler::TrackViewSpecialOfferMenu(OccasionType offer) { RefreshGlobalValues(); }

void TrackingHandler::TrackOpenSpecialOfferMenu(OccasionType offer) { RefreshGlobalValues(); }

void TrackingHandler::TrackViewRVOfferPopup() { RefreshGlobalValues(); }

void TrackingHandler::TrackViewPremiumManagerOfferPopup(bool withGem, int spaLocation) { RefreshGlobalValues(); }

void TrackingHandler::TrackGemUpgradeOfferPopup(const std::string& source, bool isRecomended, int cashReq, int gemReq) {
  RefreshGlobalValues();
}
