// LiveEventManager's weekly sales: their contents, joining them, and the player's spending segment.
#include "app/g.h"
#include "app/game_support.h"
#include "app/network_service.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/shop/shop_bundle_panel.h"
#include "commerce/shop/shop_data.h"
#include "commerce/shop/shop_window.h"
#include "commerce/store/commerce_service.h"
#include "commerce/store/iap_manager.h"
#include "commerce/store/iap_source_reason.h"
#include "data/config/entry_or_last.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/schedule_rules.h"
#include "data/save/iap_data.h"
#include "data/save/user_data.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "offers/offer_handler.h"
#include "offers/scheduled_offers/scheduled_offer_booster_pack_popup.h"
#include "offers/scheduled_offers/scheduled_offer_buy_all_popup.h"
#include "offers/scheduled_offers/scheduled_offer_buy_one_get_two_popup.h"
#include "offers/scheduled_offers/scheduled_offer_flash_sale_popup.h"
#include "offers/scheduled_offers/scheduled_offer_popcorn_sale_popup.h"
#include "offers/scheduled_offers/scheduled_offer_progressive_sale_popup.h"
#include "offers/scheduled_offers/scheduled_offer_up_sell_popup.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/popups/no_internet_reason.h"

using namespace ScheduleRules;

namespace {

// Keys for the popup window and for the shop banner; the theme is appended to them, hence the
// trailing underscores.
struct TitlePrefixes {
  const char* window = "";
  const char* shop = "";
};

TitlePrefixes PrefixesOf(ScheduledOfferType type) {
  using enum ScheduledOfferType;
  switch (type) {
    case BuyOneGetTwo: return {"Popup_IAP_Sales_BOGO_Title_", "IAP_StoreBanner_BOGO_Title_"};
    case BoosterPack: return {"Popup_IAP_Sales_BoosterPack_Title_", "IAP_StoreBanner_BoosterPack_Title_"};
    case FlashSale: return {"Popup_IAP_Sale_FlashSale_Title_", "IAP_StoreBanner_FlashSale_Title_"};
    case ProgressiveSale: return {"Popup_IAP_Sale_ProgressiveSale_Title_", "IAP_StoreBanner_ProgressiveSale_Title_"};
    case UpSell: return {"Popup_IAP_Sales_Upsale_Title_", "IAP_StoreBanner_Upsale_Title_"};
    case BuyAll: return {"Popup_IAP_Sale_BuyOneorAll_Title_", "IAP_StoreBanner_BuyOneorAll_Title_"};
    case PopcornSale: return {"Popup_IAP_Sale_PopcornSale_Title_", "IAP_StoreBanner_PopcornSale_Title_"};
    // Types without titles get two empty prefixes, so that the copy key is then the theme alone.
    default: return {};
  }
}

// Builds one segment's offer from the configuration. The start time and the segment number are
// left for InitializeScheduledOfferData, which knows the saved run and the position.
std::shared_ptr<ScheduledOfferData> BuildVariant(const ScheduledOfferSegment& segment) {
  auto offer = std::make_shared<ScheduledOfferData>();
  // The cast assigns to the extra-data base of the offer and leaves the rest of it alone. Text
  // that cannot be parsed gives default extra data, so the variant is still built.
  static_cast<OfferExtraData&>(*offer) = FromJson<OfferExtraData>(segment.ExtraData).value_or(OfferExtraData());
  offer->OfferId = segment.Id;
  offer->Version = segment.Version;
  offer->Tiers = OfferTierData::FromTiers(segment.Tiers);
  offer->ScheduledOfferType = segment.ScheduledOfferType;
  return offer;
}

// A reference into the save: JoinOffer resets the count through it. It throws when the array has
// not been sized yet.
int32_t& PurchaseCount(ScheduledOfferType type) {
  return G::userData->IapData.scheduledOfferPurchasesCountArray.at(ToInt(type));
}

}  // namespace

void LiveEventManager::InitializeScheduledOfferData() {
  cachedScheduledOffers.clear();
  const auto& wrappers = G::gameConfig->scheduledOfferConfig.scheduledOfferSegmentWrappers;
  // The wrappers have no entry for None, so type 1 is at index 0. Both bounds are needed, as the
  // configuration may list fewer or more sales than the enum has.
  for (int type = 1; type < ToInt(ScheduledOfferType::COUNT) && type <= std::ssize(wrappers); ++type) {
    for (const ScheduledOfferSegment& segment : wrappers[type - 1].scheduledOfferSegments) {
      // Variants are filed under the type that the segment names, while the start time below comes
      // from the wrapper's position. The configuration must therefore keep its wrappers in the
      // enum's order.
      auto& variants = cachedScheduledOffers[segment.ScheduledOfferType];
      const auto offer = BuildVariant(segment);
      offer->startTimeInSec = Saved(static_cast<ScheduledOfferType>(type)).startTimeInSec;
      // Taken before the push, so the size is the variant's own index: the third one gets 2.
      offer->segment = static_cast<int32_t>(variants.size());
      variants.push_back(offer);
    }
  }
}

Task<> LiveEventManager::CheckScheduledOffer(ScheduledOfferType offer) {
  // The entry is held by a shared pointer of this coroutine, so it survives the wait below even if
  // CleanupLiveEvents erases it from the schedule.
  if (const Schedule entry = GetScheduledOfferConfig(offer); entry && !IsDownloading()) {
    const std::string id = GetOfferId(offer);
    const bool loaded = co_await G::asset->TryLoadAssetScheduledOffer(offer, entry->themeId);
    // CanJoin is asked after the assets have loaded, not before: another check may have joined the
    // sale during the wait, and joining twice would reset the purchase count of a running sale.
    if (loaded && CanJoin(Saved(offer), *entry, id)) {
      JoinOffer(offer, *entry);
      // Uses the start time that JoinOffer has just saved, so it cannot move above that call.
      Saved(offer).segment = GetOfferSegmentation(Saved(offer).startTimeInSec, false);
    }
  }
  // Reached in all cases, also when nothing was joined or the assets did not load.
  G::lobbyUI->RefreshScheduledOfferBadge(offer);
}

// Starts a new run of the sale: its purchase count returns to 0 and its variants take the new
// start time. That time is part of a product's unique id, so a product bought as "p_1000" is open
// again in the run "p_2000".
void LiveEventManager::JoinOffer(ScheduledOfferType offer, const LiveEventScheduleConfig& entry) {
  Join(Saved(offer), EnumName(offer), entry);
  PurchaseCount(offer) = 0;
  if (const auto variants = cachedScheduledOffers.find(offer); variants != cachedScheduledOffers.end()) {
    for (const auto& variant : variants->second) variant->startTimeInSec = Saved(offer).startTimeInSec;
  }
}

// Every sale the player joined, not only those still scheduled: a sale that a later schedule no longer lists, as
// after days away, would otherwise stay active in the save, and buyable, long after its end.
bool LiveEventManager::EndExpiredOffers() {
  bool ended = false;
  for (int index = 1; index < ToInt(ScheduledOfferType::COUNT); ++index) {
    const auto type = static_cast<ScheduledOfferType>(index);
    if (!EndIfExpired(Saved(type))) continue;
    G::lobbyUI->RefreshScheduledOfferBadges();
    // An open popup of the sale would go on showing an offer that is over, so it is closed along
    // with the window.
    TryToClosePopupOffer(type);
    ended = true;
  }
  return ended;
}

// --- Queries

bool LiveEventManager::IsScheduledOfferUnlocked() const {
  return G::sagaMapService->GetMaxTotalUnlockedLevel() >= Config().unlockLevel;
}

// The saved segment can be one past the last threshold, and there may be fewer variants than
// segments; EntryOrLast then falls back to the last variant.
std::shared_ptr<ScheduledOfferData> LiveEventManager::GetScheduledOfferData(ScheduledOfferType offerType) const {
  const auto variants = cachedScheduledOffers.find(offerType);
  return variants != cachedScheduledOffers.end() ? EntryOrLast(variants->second, Saved(offerType).segment) : nullptr;
}

// Searches the variants of all types, not just the player's, and returns the first match in order
// of type and then segment. A product listed in two variants of a sale thus gives the lower
// segment; the start time is the same in both.
ScheduledOfferProduct LiveEventManager::GetScheduledOfferData(std::string_view productId) const {
  for (const auto& [type, variants] : cachedScheduledOffers) {
    for (const auto& offer : variants) {
      const auto tier = std::ranges::find(offer->Tiers, productId, &OfferTierData::ProductId);
      if (tier != offer->Tiers.end()) return {offer, static_cast<int>(tier - offer->Tiers.begin())};
    }
  }
  return {};
}

LiveEventManager::Schedule LiveEventManager::GetScheduledOfferConfig(ScheduledOfferType offerType) const {
  return EntryOf(activeScheduledOffers, offerType);
}

std::string LiveEventManager::GetOfferId(ScheduledOfferType scheduledOffer) const {
  return OccurrenceIdOf(activeScheduledOffers, scheduledOffer);
}

std::vector<ScheduledOfferType> LiveEventManager::GetActiveOffers() const { return TypesOf(activeScheduledOffers); }

std::string LiveEventManager::GetScheduledOfferUniqueId(std::string_view productId) const {
  const auto offer = GetScheduledOfferData(productId).offer;
  return offer ? OccurrenceId(productId, offer->startTimeInSec) : "";
}

// Needs the schedule entry and the saved flag together. A joined sale that has dropped out of the
// schedule is inactive here, even while its record still waits for its end.
bool LiveEventManager::IsOfferActive(ScheduledOfferType scheduledOfferType) const {
  return activeScheduledOffers.contains(scheduledOfferType) && Saved(scheduledOfferType).isActive;
}

// Adds two conditions to IsOfferActive: the sale has contents, and its limit is not used up. With
// a limit of 2 it is available after 0 or 1 purchases and not after 2; a limit of 0 means there is
// none.
bool LiveEventManager::IsOfferAvailable(ScheduledOfferType scheduledOfferType) const {
  if (!cachedScheduledOffers.contains(scheduledOfferType) || !IsOfferActive(scheduledOfferType)) return false;
  const int limit = EntryOrLast(Config().offerPurchaseLimit, ToInt(scheduledOfferType));
  return limit == 0 || limit > PurchaseCount(scheduledOfferType);
}

// Looks at the saved end and not at the active flag. EndIfExpired sets that end to 0, so a closed
// window counts as expired too.
bool LiveEventManager::IsOfferExpired(ScheduledOfferType scheduledOfferType) const {
  return Saved(scheduledOfferType).endTimeInSec < Now();
}

DateTime LiveEventManager::GetScheduledOfferExpireTime(ScheduledOfferType offerType) const {
  const int64_t end = Saved(offerType).endTimeInSec;
  // An end of 0 means there is no window and gives a default DateTime instead of the start of Unix
  // time.
  return end > 0 ? DateTime::FromUnixSeconds(end) : DateTime();
}

// The result turns negative once the end has passed, and it is not clamped.
TimeSpan LiveEventManager::GetScheduledOfferTimeRemaining(ScheduledOfferType offerType) const {
  return GetScheduledOfferExpireTime(offerType) - G::time->NowDateTime();
}

// Compares by unique id, so a purchase from an earlier run does not block the product. It does not
// establish that a sale has the product at all; MaySaleBeHad checks that first.
bool LiveEventManager::IsScheduledOfferProductAvailableToPurchase(std::string_view productId) const {
  const auto& purchases = G::userData->IapData.ScheduledOfferPurchaseData;
  return std::ranges::count(purchases, GetScheduledOfferUniqueId(productId), &ScheduledOfferPurchaseData::id) == 0;
}

// A record of an earlier version names no run: it is taken for one of the run standing, as its order counts for it.
bool LiveEventManager::IsOfTheRunStanding(const Purchase& record) const {
  // The record's product id is shortened before the lookup, because the tiers are searched by the
  // short form. A record with the run "p_1000" does not belong once the sale has started again at
  // 2000.
  return record.SaleRun.empty() || record.SaleRun == GetScheduledOfferUniqueId(ShopData::ShortId(record.ProductId));
}

std::string LiveEventManager::GetOfferTitle(ScheduledOfferType type, std::string_view theme) const {
  return Zoq::Copy()->GetCopy(PrefixesOf(type).window + std::string(theme));
}

std::string LiveEventManager::GetShopOfferTitle(ScheduledOfferType type, std::string_view theme) const {
  return Zoq::Copy()->GetCopy(PrefixesOf(type).shop + std::string(theme));
}

// --- The spending segment

int LiveEventManager::GetOfferSegmentation(int64_t offerStartTimeinSec, bool forceUpdate) {
  LiveEventData& saved = G::userData->liveEventData;
  // The segment is shared by all sales and kept until offerSegmentDurationInSec has passed since
  // the last update, so a sale that starts within that time gets the stored one whatever was
  // bought since. forceUpdate skips the wait.
  if (forceUpdate || Now() - saved.lastUpdateOfferSegmentation >= Config().offerSegmentDurationInSec) {
    // With thresholds 5 and 20, an average of 12 gives segment 1, and 20 or more gives 2.
    saved.offerSegmentation = SegmentOf(GetOfferSegmentationValue(offerStartTimeinSec), Config().offerSegmentValues);
    saved.lastUpdateOfferSegmentation = Now();
    G::Save(false);
  }
  return saved.offerSegmentation;
}

// An average and not a sum: three purchases worth 15 dollars together give 5. Without a purchase
// in the period the answer is 0, which also avoids dividing by zero.
double LiveEventManager::GetOfferSegmentationValue(int64_t offerStartTimeinSec) const {
  int transactions = 0;
  const double spent =
      GetPlayerSpendingInPeriod(offerStartTimeinSec - Config().offerSegmentDurationInSec, transactions);
  return transactions > 0 ? spent / transactions : 0;
}

// The count is an output that is set to 0 here, so the caller's earlier value is lost. The period
// has no upper bound: whatever is later than the given moment counts, up to the latest purchase.
double LiveEventManager::GetPlayerSpendingInPeriod(int64_t timeToCheckFromSecs, int& totalTransactionCount) const {
  const IAPData& iap = G::userData->IapData;
  const auto isRecent = [&](int64_t timestamp) { return timestamp > timeToCheckFromSecs; };
  double spent = 0;
  totalTransactionCount = 0;
  // Only the period's purchases count, so that an old purchase does not lower the average of a recent spender.
  for (const auto* purchases : {&iap.OfferPurchaseData, &iap.BasicOfferPurchaseData}) {
    for (const OfferPurchaseData& purchase : *purchases) {
      // These records hold one product with a list of times, so its value is multiplied by the
      // number of recent ones: a product worth 5 dollars with times 100, 900 and 950 adds 10 when
      // counting from 500.
      const auto recent = std::ranges::count_if(purchase.purchaseTimestampList, isRecent);
      spent += G::dbService->GetShopProductDollarValue(purchase.ProductId) * static_cast<double>(recent);
      totalTransactionCount += static_cast<int>(recent);
    }
  }
  for (const ScheduledOfferPurchaseData& purchase : iap.ScheduledOfferPurchaseData) {
    // Here a record stands for a single purchase with one time, so it counts once.
    if (!isRecent(purchase.purchaseTimestamp)) continue;
    spent += G::dbService->GetShopProductDollarValue(purchase.productId);
    ++totalTransactionCount;
  }
  return spent;
}

// --- Buying

bool LiveEventManager::TryPurchaseScheduledOffer(ScheduledOfferType scheduledOfferType, int tierIndex,
                                                 const std::string& purchaseLocation) {
  // Checked before anything is stored, so that an attempt without a connection leaves the pending
  // purchase as it was.
  if (!G::networkService->HasConnection() || !G::internetAvailable) {
    F::OpenNoInternet(NoInternetReason::NoInternet, "", {}, "TryPurchaseScheduledOffer");
    return false;
  }
  // A window left open past the sale's end, or the shop's banner, must not sell it.
  if (!IsOfferAvailable(scheduledOfferType) || IsOfferExpired(scheduledOfferType)) return false;
  const auto offer = GetScheduledOfferData(scheduledOfferType);
  // The index comes from the caller and is tested against the variant for the player's segment,
  // whose number of tiers can differ from another variant's.
  if (!offer || tierIndex < 0 || tierIndex >= std::ssize(offer->Tiers)) return false;
  const OfferTierData& tier = offer->Tiers[tierIndex];
  // A product without a known target is still passed on, with the target None, and TryPurchase
  // decides what becomes of it.
  const CommerceActionContext action{
      .Target = G::commerceService->GetCommerceTarget(tier.ProductId).value_or(CommerceTarget::None()),
      .Context = CurrencyOperationContext::Iap(tier.ProductId)};
  CurrentOfferPurchase pending{.OfferId = offer->OfferId, .ProductId = tier.ProductId, .Tier = tierIndex};
  for (const PlayerCurrency& item : tier.FirstItems()) pending.Items.push_back({item.type, item.count, item.id});
  // The pending purchase and the location are stored before TryPurchase, since the purchase may be
  // handled before that call returns. OnScheduledOfferPurchaseHandled reads the location.
  G::userData->IapData.CurrentOfferPurchase = std::move(pending);
  lastOfferPurchaseLocation = purchaseLocation;
  return G::commerceService->TryPurchase(action, IapSourceReason::ScheduledOffer());
}

bool LiveEventManager::MaySaleBeHad(const std::string& productId, const std::vector<Purchase>& awaited) const {
  // Both forms of the id are brought to the short one, which the tiers and the unique ids use.
  const std::string shortId = ShopData::ShortId(productId);
  const ScheduledOfferProduct sale = GetScheduledOfferData(shortId);
  if (!sale.offer) return false;
  const ScheduledOfferType type = sale.offer->ScheduledOfferType;
  // Asks IsOfferActive rather than IsOfferAvailable, because the limit is tested further down
  // together with the awaited orders.
  if (!IsOfferActive(type) || IsOfferExpired(type) || !IsScheduledOfferProductAvailableToPurchase(shortId))
    return false;
  // An order yet to come counts for the run that it was asked in: one of a run before holds back none of this run's.
  const auto ofThisRun = [&](const Purchase& record) { return IsOfTheRunStanding(record); };
  // Matches an order for any tier of the sale, since the limit applies to the sale as a whole,
  // while the next test looks for this one product.
  const auto ofTheSale = [&](const Purchase& record) {
    return ofThisRun(record) &&
           std::ranges::count(sale.offer->Tiers, ShopData::ShortId(record.ProductId), &OfferTierData::ProductId) > 0;
  };
  const auto ofTheProduct = [&](const Purchase& record) {
    return ofThisRun(record) && ShopData::ShortId(record.ProductId) == shortId;
  };
  const int limit = EntryOrLast(Config().offerPurchaseLimit, ToInt(type));
  // Awaited orders count as if already bought: with a limit of 3, one purchase and two awaited
  // orders of this run, 3 > 3 is false and the product is held back.
  const bool underTheLimit = limit == 0 || limit > PurchaseCount(type) + std::ranges::count_if(awaited, ofTheSale);
  return underTheLimit && std::ranges::none_of(awaited, ofTheProduct);
}

// Follows up a completed purchase with tracking, the reward popup and the shop's banner. Purchases
// from other sources, and products that no sale has, are left alone. It does not raise the
// purchase count itself.
void LiveEventManager::OnScheduledOfferPurchaseHandled(const std::string& productId, const std::string& reasonSource) {
  if (reasonSource != IapSourceReason::SCHEDULED_OFFER) return;
  const ScheduledOfferProduct bought = GetScheduledOfferData(productId);
  if (!bought.offer) return;
  const ScheduledOfferType type = bought.offer->ScheduledOfferType;
  const std::vector<PlayerCurrency>& rewards = bought.offer->Tiers.at(bought.tierIndex).FirstItems();

  TrackingHandler& tracking = *G::gameSupport->trackingHandler;
  const std::string transactionId = Zoq::IAP()->GetLastTransactionId();
  constexpr int kLastProgressiveStep = 2;
  // The progressive sale reports its steps: tiers 0 and 1 as increments, tier 2 and above as the
  // completion. Other sales report one completion for a purchase.
  if (type == ScheduledOfferType::ProgressiveSale && bought.tierIndex < kLastProgressiveStep) {
    tracking.TrackProgressiveSaleStepIncrement("Popup", transactionId, rewards, bought.tierIndex);
  } else if (type == ScheduledOfferType::ProgressiveSale) {
    tracking.TrackProgressiveSaleCompleted("Popup", rewards, bought.tierIndex);
  } else {
    tracking.TrackScheduledOfferCompleted(type, lastOfferPurchaseLocation, transactionId, -1);
  }

  const Ref<ShopWindow> shop = G::uiRoot->ShopUi.IfOpen();
  if (lastOfferPurchaseLocation == "Shop") {
    // IfLoaded rather than IfOpen, so the flag also reaches a shop window that is loaded but not
    // open at this moment.
    if (const Ref<ShopWindow> loaded = G::uiRoot->ShopUi.IfLoaded()) loaded->scheduledOfferBought = true;
  }
  OfferViewData view;
  // The view is filled by this call, so the popup is shown only when it succeeds.
  if (G::offerHandler->GetSpecialOfferViewData(*bought.offer, bought.tierIndex, view, false))
    Detach(G::uiRoot->ShowScheduledOfferPurchasePopup(type, view.Rewards));
  // The banner stays while the sale can still be bought from, for instance after the first of two
  // allowed purchases.
  if (shop && shop->BundlePanel() && !IsOfferAvailable(type)) shop->BundlePanel()->HideScheduledOfferBanner(type);
}

void LiveEventManager::TryToClosePopupOffer(ScheduledOfferType offerType) {
  UIRoot& ui = *G::uiRoot;
  // The slots hold popups of different types, so the lambda is generic. A popup that is not open
  // is skipped, and hiding runs detached, without holding up the caller.
  const auto hide = [](const auto& slot) {
    if (const auto popup = slot.IfOpen()) Detach(popup->Hide());
  };
  switch (offerType) {
    case ScheduledOfferType::BuyOneGetTwo: return hide(ui.scheduledOfferBuyOneGetTwoPopup);
    case ScheduledOfferType::BoosterPack: return hide(ui.scheduledOfferBoosterPackPopup);
    case ScheduledOfferType::FlashSale: return hide(ui.scheduledOfferFlashSalePopup);
    case ScheduledOfferType::ProgressiveSale: return hide(ui.scheduledOfferProgressiveSalePopup);
    case ScheduledOfferType::UpSell: return hide(ui.scheduledOfferUpSellPopup);
    case ScheduledOfferType::BuyAll: return hide(ui.scheduledOfferBuyAllPopup);
    case ScheduledOfferType::PopcornSale: return hide(ui.scheduledOfferPopcornSalePopup);
    // A new sale type needs its own case above, or its popup stays open when the sale ends;
    // PrefixesOf needs one as well.
    default: return;
  }
}

// --- For the developer tools

Task<> LiveEventManager::DebugStartOffer(ScheduledOfferType offer, int64_t duration, std::string theme, int segment) {
  // The entry is scheduled before the assets load, replacing the one for this type. If loading
  // fails it stays scheduled but is not joined, so IsOfferActive does not become true through this
  // call.
  const Schedule entry = activeScheduledOffers[offer] = DebugEntry(LIVE_EVENT_OFFER, EnumName(offer), duration, theme);
  if (co_await G::asset->TryLoadAssetScheduledOffer(offer, theme)) {
    JoinOffer(offer, *entry);
    // The segment goes into the sale's record and into the shared value. Together with the time
    // stamp below, this keeps GetOfferSegmentation from replacing it until the segment's duration
    // has passed.
    Saved(offer).segment = G::userData->liveEventData.offerSegmentation = segment;
    G::userData->liveEventData.lastUpdateOfferSegmentation = Now();
  }
  if (IsInIdleLobby()) G::lobbyUI->RefreshScheduledOfferBadges();
}

// Empties the schedule, which makes IsOfferActive false for all sales at once. The saved records
// are not changed, so EndExpiredOffers still closes their windows at their own ends.
void LiveEventManager::DebugFinishAllOffers() {
  activeScheduledOffers.clear();
  G::lobbyUI->RefreshScheduledOfferBadges();
}
