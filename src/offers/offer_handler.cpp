/*
 * Turns the active special offers into what windows, badges and shop banners show, opens the
 * matching window, and carries out purchases. The view builders read the tiers, the store's prices
 * and the player's purchase counts, and report false when there is nothing to show. The popup
 * paths gather offers, start their countdowns, build views and then open a window. A purchase
 * splits by tier: one with a product id goes to the store with a pending record in the save, while
 * one without is paid in game currency or given free.
 */
#include "offers/offer_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/network_service.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_extensions.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/store/commerce_service.h"
#include "commerce/store/iap_handler.h"
#include "commerce/store/sold_once.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "framework/util/list_extensions.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/opened_from.h"
#include "offers/offer_price_format.h"
#include "offers/offer_purchase_service.h"
#include "offers/raw_offer_data_provider.h"
#include "offers/special_offer_service.h"
#include "offers/thematic_offer_manager.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "ui/popups/no_internet_reason.h"

namespace {

using enum OccasionType;

constexpr Vec2 kKeyImageSize{270, 230};
constexpr float kKeyFontSize = 80;
const Color kWhite{1, 1, 1, 1};

// The saga map is read at each call, so the presets are functions rather than constants: the style
// follows the map the player is on now.
CurrencyDisplayStyle Preset(CurrencyDisplayShape shape, Vec2 image, float font, Vec2 textRect) {
  return {.SagaMapId = G::sagaMapService->GetCurrentMapId(),
          .CurrencyVersion = DefaultCurrencyVersion,
          .displayShape = shape,
          .imageSize = image,
          .fontSize = font,
          .fontColor = kWhite,
          .fontOffset = Vec2{0, 0},
          .fontRectSize = textRect};
}

CurrencyDisplayStyle TierPreset() { return Preset(CurrencyDisplayShape::Right, {150, 150}, 65, {150, 30}); }
// Its amounts read at every window size: at 24 they came out eight pixels tall on the smallest.
CurrencyDisplayStyle TieredEntryPreset() {
  return Preset(CurrencyDisplayShape::OverlayedAnimation, {120, 110}, 40, {160, 56});
}
// Sized for the banners of the shop, where a row holds coins or gems alone, or three smaller goods.
CurrencyDisplayStyle ShopBundlePreset() { return Preset(CurrencyDisplayShape::Right, {68, 68}, 50, {170, 64}); }

// Kept apart from StoreItem because an item can be known before the store has started. A store
// price is shown only when both hold; until then it reads "-".
bool StoreReady() { return G::gameSupport->iapHandler->iapInitialized; }
const IAPDataItem* StoreItem(std::string_view productId) { return G::gameSupport->iapHandler->GetIAP(productId); }

bool IsNoAdsKind(OccasionType type) { return type == NoAds || type == TemporaryNoAds || type == ProgressiveNoAds; }
bool IsManagerKind(OccasionType type) {
  return type == PremiumManager || type == PremiumManagerBundle || type == PremiumManagerTLS;
}

// A player who has no adverts already is not sold the token again, and a no-ads offer does not list its own token.
void DropOwnedNoAds(std::vector<CurrencyDisplayData>& displays, OccasionType type) {
  // The token stays only if the player does not own it and the offer is not of the NoAds kind.
  // Temporary no-ads rewards are a different currency and are not touched.
  if (!G::userData->AdData.NoAds && type != NoAds) return;
  std::erase_if(displays,
                [](const CurrencyDisplayData& display) { return display.Currency.type == CurrencyType::NoAdsToken; });
}

// Everything that the tier brings, from each of its containers.
std::vector<PlayerCurrency> GoodsOf(const OfferTierData& tier) {
  std::vector<PlayerCurrency> goods;
  for (const PlayerCurrencyContainer& container : tier.Containers)
    goods.insert(goods.end(), container.Items.begin(), container.Items.end());
  return goods;
}

// Three cases: a tier without a product shows its in-game cost, such as "250" with its currency; a
// known product shows the store's price once the store is ready; a product the store does not list
// keeps "-" and counts as loading.
PriceViewData PriceOf(const OfferTierData& tier) {
  PriceViewData price{.Price = "-", .SagaMapId = G::sagaMapService->GetCurrentMapId()};
  if (tier.ProductId.empty()) {
    price.Price = std::to_string(tier.Cost.count);
    price.Currency = tier.Cost;
    price.IsLoading = !StoreReady();
  } else if (const IAPDataItem* item = StoreItem(tier.ProductId)) {
    if (StoreReady()) price.Price = item->normalPrice;
    price.IsLoading = !StoreReady();
  } else {
    price.IsLoading = true;
  }
  return price;
}

bool IsOnline() { return G::networkService->HasConnection() && G::internetAvailable; }

}  // namespace

// --- Views

bool OfferHandler::GetSpecialOfferViewData(const SpecialOfferData& offerData, int tier, OfferViewData& viewData,
                                           bool checkValidity) const {
  // Cleared before any check, so a false result never leaves the data of an earlier offer in the
  // caller's view.
  viewData = {};
  if (tier < 0 || tier >= std::ssize(offerData.Tiers)) return false;
  const OfferTierData& data = offerData.Tiers[tier];
  // Callers that pass false accept a tier without goods and must look at the rewards themselves if
  // that matters to them.
  if (checkValidity && data.FirstItems().empty()) return false;

  std::vector<CurrencyDisplayData> rewards = ConvertContainersToDisplay(data.Containers, TierPreset());
  DropOwnedNoAds(rewards, offerData.Type);
  SortDisplays(rewards, offerData.Theme);
  UpdateDisplayKeys(rewards, offerData.Theme, offerData.DisplayType);

  DateTime cached;
  // The countdown shows only if the offer asks for one and an end time is already cached for this
  // player; before that there is no running time to display.
  const bool timerRuns = G::rawOfferDataProvider->GetCachedExpireTime(offerData.OfferId, cached);
  // The amount is what may still be bought: a maximum of 3 with 1 purchase leaves 2. The old price
  // is fetched through a const_cast because that call updates the cached currency code, the only
  // state it changes.
  viewData = {
      .CurrentAmount =
          data.MaxAmount - G::offerPurchaseService->GetSpecialOfferPurchaseCount(offerData.OfferId, data.ProductId),
      .ExpireTime = G::specialOfferService->GetOfferExpireTime(offerData),
      .HideTimer = !(offerData.ShowDuration && timerRuns),
      .MaxAmount = data.MaxAmount,
      .OfferId = offerData.OfferId,
      .OldPriceData = const_cast<OfferHandler*>(this)->GetOldPriceView(data.ProductId, data.Discount, false),
      .PriceData = PriceOf(data),
      .ProductId = data.ProductId,
      .Rewards = std::move(rewards),
      .Theme = offerData.Theme,
      .TierIndex = tier,
      .Type = offerData.Type,
      .productNameCopy = offerData.productNameCopy,
      .tagCopy = offerData.tagCopy,
  };
  return true;
}

// Adds to the list without clearing it, so the caller should pass an empty one: the result tells
// whether the list holds anything, including entries from before. Offers whose view cannot be
// built are left out.
bool OfferHandler::GetSpecialOfferViewDatas(const std::vector<SpecialOfferData>& offerDatas,
                                            std::vector<OfferViewData>& offerViewDatas) const {
  for (const SpecialOfferData& offer : offerDatas) {
    OfferViewData view;
    if (GetSpecialOfferViewData(offer, view)) offerViewDatas.push_back(std::move(view));
  }
  return !offerViewDatas.empty();
}

bool OfferHandler::GetTieredOfferViewData(const SpecialOfferData& offerData, TieredOfferViewData& viewData) const {
  viewData = {};
  // Only an offer without tiers fails here. If each tier lacks rewards the result is still true,
  // with an empty list of entries.
  if (offerData.Tiers.empty()) return false;
  const bool ready = StoreReady();
  std::vector<TieredOfferEntryData> entries;
  for (int index = 0; index < std::ssize(offerData.Tiers); ++index) {
    const OfferTierData& tier = offerData.Tiers[index];
    const IAPDataItem* item = StoreItem(tier.ProductId);
    const TieredOfferPriceViewData price{.Price = item && ready ? item->normalPrice : "-",
                                         .Free = !item && tier.Cost.type == CurrencyType::None,
                                         .IsLoading = !item || !ready,
                                         .MapId = G::sagaMapService->GetCurrentMapId(),
                                         // A store tier is priced by the store, not by its unused gem cost.
                                         .Currency = tier.ProductId.empty() ? tier.Cost : PlayerCurrency()};
    auto currencies = ConvertContainersToDisplay(tier.Containers, TieredEntryPreset());
    if (currencies.empty()) continue;
    // The entry keeps its tier's own index: a tier without rewards has no entry, and the next must still buy itself.
    entries.push_back(
        {.Currencies = std::move(currencies), .OfferId = offerData.OfferId, .Price = price, .TierIndex = index});
  }
  // The offer's purchase count serves as the index of the current tier: after two purchases it is
  // 2, the third tier. This relies on tiers being bought in order, one purchase each.
  viewData = {.CurrentTierIndex = G::offerPurchaseService->GetSpecialOfferPurchaseCount(offerData.OfferId),
              .ExpireTime = G::specialOfferService->GetOfferExpireTime(offerData),
              .HideTimer = !offerData.ShowDuration,
              .OfferId = offerData.OfferId,
              .Theme = offerData.Theme,
              .Tiers = std::move(entries),
              .Type = offerData.Type};
  return true;
}

// Gives the struck-out price beside the real one. For a product the store does not know, the view
// keeps the discount but has no old price.
OfferOldPriceView::ViewData OfferHandler::GetOldPriceView(const std::string& productId, double discount,
                                                          bool hideDiscount) {
  OfferOldPriceView::ViewData view{.Discount = discount, .HideTagDiscount = hideDiscount};
  const IAPDataItem* item = StoreItem(productId);
  if (!item) return view;
  const std::string code = G::gameSupport->iapHandler->GetCurrencyCode(item->GetCurrentId());
  // The culture is looked up again only when the store's currency differs from the cached one. The
  // cache is emptied first because the lookup leaves it alone on failure, and the old price would
  // then be written in the previous currency.
  if (code != cachedCurrencyISO) {
    cachedCurrencyISO.clear();
    GetFirstCultureWithISOCode(code);
  }
  const double oldPrice = OfferPriceFormat::OldPrice(item->priceDecimal, discount);
  // An empty cache means that no culture fits the currency; the format is then borrowed from the
  // store's own price text.
  view.OldPrice = cachedCurrencyISO.empty() ? OfferPriceFormat::WithStorePrefix(item->normalPrice, oldPrice)
                                            : OfferPriceFormat::InCurrency(cachedCurrencyISO, oldPrice);
  return view;
}

// Stores the code only if a culture exists for it, and returns the cache in either case. An
// unknown code therefore returns what was cached before, which is empty when GetOldPriceView calls
// it.
std::string OfferHandler::GetFirstCultureWithISOCode(const std::string& code) {
  if (OfferPriceFormat::HasCulture(code)) cachedCurrencyISO = code;
  return cachedCurrencyISO;
}

// Renews prices in place, for views built before the store was ready. Views without a store item,
// such as those paid in gems, keep their price; the others get a wholly new one.
void OfferHandler::RefreshOfferViewDataPrices(std::vector<OfferViewData>& viewEntries) const {
  const bool ready = StoreReady();
  for (OfferViewData& view : viewEntries) {
    const IAPDataItem* item = StoreItem(view.ProductId);
    if (!item) continue;
    view.PriceData = {.Price = ready ? item->normalPrice : "-",
                      .SagaMapId = G::sagaMapService->GetCurrentMapId(),
                      .IsLoading = !ready};
  }
}

// Builds one shop banner for a single tier. It fails for a tier index out of range, a product
// without a commerce target, or a tier without goods, and the result is then left cleared.
bool OfferHandler::GetShopBundleViewData(const SpecialOfferData& offerData, ShopBundleView::Data& result) const {
  result = {};
  int tierIndex = 0;
  // The progressive offer sells the tier of the player's current step, or the default
  // configuration's tier when there is no step; every other offer is represented by its first
  // tier.
  if (offerData.Type == ProgressiveNoAds)
    tierIndex = G::interstitialAdHandler->GetProgressiveOfferProgressionConfig()
                    .value_or(NoAdsProgressionViewConfig())
                    .tierIndex;
  if (tierIndex < 0 || tierIndex >= std::ssize(offerData.Tiers)) return false;
  const OfferTierData& tier = offerData.Tiers[tierIndex];

  const auto target = G::commerceService->GetCommerceTarget(tier.ProductId);
  if (!target) return false;
  const bool isStoreProduct = G::commerceService->IsIapType(*target);
  const auto localized = G::commerceService->GetLocalizedCost(*target);

  std::vector<CurrencyDisplayData> currencies = ConvertContainersToDisplay(tier.Containers, ShopBundlePreset());
  // Checked before the no-ads token is dropped, so an offer that brings nothing but that token
  // still gets its banner, with an empty list of goods.
  if (currencies.empty()) return false;
  DropOwnedNoAds(currencies, offerData.Type);
  SortDisplays(currencies, offerData.Theme);
  UpdateDisplayKeys(currencies, offerData.Theme, DisplayType::Shop);

  // An offer that runs for a time of the player's own has no end until that time starts: the configured end is
  // thousands of years away and no countdown to show.
  DateTime started;
  const bool ownTimeWaits =
      offerData.Duration > TimeSpan() && !G::rawOfferDataProvider->GetCachedExpireTime(offerData.OfferId, started);
  const bool ready = StoreReady();
  // The price needs both a ready store and a localized cost. A store product carries no game
  // currency, so that it is not drawn with a currency icon's amount beside its price.
  result = {.Type = offerData.Type,
            .Theme = offerData.Theme,
            .Price = {.Price = ready && localized ? *localized : "-",
                      .SagaMapId = G::sagaMapService->GetCurrentMapId(),
                      .IsLoading = !localized || !ready,
                      .Currency = isStoreProduct ? PlayerCurrency()
                                                 : G::commerceService->GetCost(*target).value_or(PlayerCurrency())},
            .Currencies = std::move(currencies),
            .OfferId = offerData.OfferId,
            .OfferValue = offerData.OfferValue,
            .expireTime = ownTimeWaits ? DateTime() : G::specialOfferService->GetOfferExpireTime(offerData),
            .productNameCopy = offerData.productNameCopy,
            .productSkuId = G::commerceService->GetIapProductID(*target).value_or(""),
            .Tier = tierIndex};
  return true;
}

// Adds banners to the list the caller passes and clears nothing. Offers that fail a condition or
// cannot be built are passed over, so the list may stay as it was.
void OfferHandler::FillShopBundles(std::vector<ShopBundleView::Data>& shopBundles,
                                   ShopBundlePanel::ShopBundleArea area) const {
  const bool preShop = area == ShopBundlePanel::ShopBundleArea::PreShop;
  std::vector<SpecialOfferData> offers;
  if (!G::specialOfferService->GetActiveRegularOffersByDisplayType(preShop ? DisplayType::PreShop : DisplayType::Shop,
                                                                   offers))
    return;
  // During the sale only manager offers with the discounted theme pass, and outside it only those
  // without, so a manager is not listed at both prices at once.
  const bool discountedManagers = G::ThematicOfferManager->IsOfferActive("BlackFriday");
  for (const SpecialOfferData& offer : offers) {
    // No-ads offers need an active ads offer in either area; the pre-shop also requires that the
    // temporary offer is due.
    if (IsNoAdsKind(offer.Type) && !(G::interstitialAdHandler->IsAdsOfferActive() &&
                                     (!preShop || G::interstitialAdHandler->ShouldShowTemporaryNoAdsOffer())))
      continue;
    if (IsManagerKind(offer.Type) && (offer.Theme == "premiumManagerDiscounted") != discountedManagers) continue;
    ShopBundleView::Data banner;
    if (GetShopBundleViewData(offer, banner)) shopBundles.push_back(std::move(banner));
  }
}

// Searches by the product of each offer's first tier only, so the product of a later tier finds
// nothing. Without a match the returned banner is a default one.
ShopBundleView::Data OfferHandler::GetShopBundleViewDataFromProductId(const std::string& productId) const {
  std::vector<SpecialOfferData> offers;
  G::specialOfferService->GetAllActiveOffers(offers);
  for (const SpecialOfferData& offer : offers) {
    ShopBundleView::Data banner;
    if (offer.Tiers.front().ProductId == productId && GetShopBundleViewData(offer, banner)) return banner;
  }
  return {};
}

// Gives a bundle its sort value: the number of gems in it, or 0 if it has none. A NoAds bundle is
// 0 even when it includes gems, so 500 gems beside the token do not move it.
int OfferHandler::SortBundles(const ShopBundleView::Data& data) {
  if (data.Type == NoAds) return 0;
  const auto gems = std::ranges::find(data.Currencies, CurrencyType::Gems,
                                      [](const CurrencyDisplayData& display) { return display.Currency.type; });
  return gems == data.Currencies.end() ? 0 : static_cast<int>(gems->Currency.count);
}

// Gems and the no-ads token share the front rank; everything else comes after them.
void OfferHandler::SortDisplays(std::vector<CurrencyDisplayData>& displays, std::string_view theme) {
  SmartSort(displays, [](const CurrencyDisplayData& display) {
    const CurrencyType type = display.Currency.type;
    return type == CurrencyType::Gems || type == CurrencyType::NoAdsToken ? 0 : 1;
  });
}

// Enlarges the one reward that should stand out, normally the gems. Only the first reward of that
// type is changed, and a list without one stays as it is.
void OfferHandler::UpdateDisplayKeys(std::vector<CurrencyDisplayData>& displays, std::string_view theme,
                                     DisplayType displayType) {
  CurrencyType keyType = CurrencyType::Gems;
  int version = DefaultCurrencyVersion;
  // The shop areas keep the default artwork version and leave the "ads" theme alone. A popup uses
  // the offers' own version, and its "bingo" theme puts the bingo token in place of the gems.
  // Other display types change nothing.
  if (displayType == DisplayType::Shop || displayType == DisplayType::PreShop) {
    if (theme == "ads") return;
  } else if (displayType == DisplayType::Popup) {
    if (theme == "bingo") keyType = CurrencyType::BingoToken;
    version = OfferCurrencyVersion;
  } else {
    return;
  }
  const auto key =
      std::ranges::find(displays, keyType, [](const CurrencyDisplayData& display) { return display.Currency.type; });
  if (key == displays.end()) return;
  key->CurrencyVersion = version;
  key->imageSize = kKeyImageSize;
  key->fontSize = kKeyFontSize;
}

bool OfferHandler::GetOfferBadgeData(OccasionType type, OfferBadgeData& offerBadgeData,
                                     SimpleOfferData& simpleData) const {
  offerBadgeData = {};
  simpleData = {};
  std::vector<SpecialOfferData> offers;
  if (!G::specialOfferService->GetActiveOffersByTypeAndDisplay(type, DisplayType::Popup, offers)) return false;
  bool started = false;
  // The |= has no short circuit, so every offer is observed, even after one has reported a start.
  // With || the later offers' countdowns would not begin.
  for (const SpecialOfferData& offer : offers) started |= G::specialOfferService->TryObserveOffer(offer);
  // Starting a countdown changes when an offer ends, so the order found before it may no longer
  // hold, and the badge takes the first offer.
  if (started) G::specialOfferService->Resort(offers);

  const SpecialOfferData& first = offers.front();
  const DateTime expire = G::specialOfferService->GetOfferExpireTime(first);
  // Filled before the expiry check: a caller that gets false for an ended offer still learns its
  // ids, while the badge data stays empty.
  simpleData = {.DbId = first.OfferId, .Id = first.Tiers.front().ProductId};
  if (expire <= G::time->NowDateTime()) return false;
  offerBadgeData = {.ExpireTime = expire, .ShowDuration = first.ShowDuration, .Theme = first.Theme};
  return true;
}

bool OfferHandler::CanShowTieredOffers() const {
  return G::sagaMapService->GetMaxTotalUnlockedLevel() >= G::gameConfig->offerConfig.tieredOfferUnlockLevel;
}

// --- Windows

Task<bool> OfferHandler::OpenSpecialOfferPopup(bool logTelemetry) {
  std::vector<SpecialOfferData> offers;
  G::specialOfferService->GetActiveRegularOffersByDisplayType(DisplayType::Popup, offers);
  // A single IosRegular offer pushes out all the others; without one the list stays mixed.
  if (std::ranges::count(offers, IosRegular, &SpecialOfferData::Type) > 0)
    std::erase_if(offers, [](const SpecialOfferData& offer) { return offer.Type != IosRegular; });
  // The new starter offer has a window of its own and must not appear among the regular ones.
  std::erase_if(offers, [](const SpecialOfferData& offer) { return offer.Type == NewStarter; });
  co_return co_await OpenOfferPopup(std::move(offers), Regular, logTelemetry);
}

Task<bool> OfferHandler::OpenSpecialOfferPopup(OccasionType type, bool logTelemetry) {
  std::vector<SpecialOfferData> offers;
  G::specialOfferService->GetActiveOffersByTypeAndDisplay(type, DisplayType::Popup, offers);
  co_return co_await OpenOfferPopup(std::move(offers), type, logTelemetry);
}

Task<bool> OfferHandler::OpenSpecialOfferPopup(OccasionType type, std::string theme, bool logTelemetry) {
  std::vector<SpecialOfferData> offers;
  G::specialOfferService->GetActiveOffersByTypeAndDisplay(type, DisplayType::Popup, offers);
  // Only the first offer's theme is compared; when it matches, the whole list goes on to the
  // window. The emptiness check comes first because front() needs an element.
  if (offers.empty() || offers.front().Theme != theme) co_return false;
  co_return co_await OpenOfferPopup(std::move(offers), type, logTelemetry);
}

Task<bool> OfferHandler::OpenOfferPopup(std::vector<SpecialOfferData> offerDatas, OccasionType type,
                                        bool logTelemetry) {
  if (offerDatas.empty()) co_return false;
  // An offer's own countdown starts when the player first sees it, in a popup as on its badge; one opened before
  // its badge was set up would otherwise count down to the end of its whole campaign.
  bool started = false;
  for (const SpecialOfferData& offer : offerDatas) started |= G::specialOfferService->TryObserveOffer(offer);
  if (started) G::specialOfferService->Resort(offerDatas);
  // Offer kinds not named here have no popup of their own on this path, and the caller is told
  // that nothing was opened.
  switch (type) {
    case Regular:
    case Starter:
    case IosRegular:
    case Bingo: co_return co_await OpenSpecialOffer(std::move(offerDatas), type, false);
    case Tiered: co_return co_await OpenTieredSpecialOffer(std::move(offerDatas), Tiered, false);
    case NewStarter: co_return co_await OpenNewStarterSpecialOffer(offerDatas.front(), type, false);
    default: co_return false;
  }
}

Task<bool> OfferHandler::OpenSpecialOffer(std::vector<SpecialOfferData> offerDatas, OccasionType type,
                                          bool logTelemetry) {
  G::specialOfferService->Resort(offerDatas);
  std::vector<OfferViewData> views;
  views.reserve(offerDatas.size());
  // Checked before tracking, so that a menu view is recorded only when there is something to show.
  if (!GetSpecialOfferViewDatas(offerDatas, views)) co_return false;
  G::gameSupport->trackingHandler->TrackViewSpecialOfferMenu(type);
  // The views live in this coroutine's frame, which stays until the awaited opening ends, so the
  // window may read them during that time.
  co_await F::OpenSpecialOffers(views);
  co_return true;
}

Task<bool> OfferHandler::OpenTieredSpecialOffer(std::vector<SpecialOfferData> offerDatas, OccasionType type,
                                                bool logTelemetry) {
  TieredOfferViewData view;
  // The tiered window holds one offer, the first in the list; any others are not shown.
  if (offerDatas.empty() || !GetTieredOfferViewData(offerDatas.front(), view)) co_return false;
  G::gameSupport->trackingHandler->TrackViewSpecialOfferMenu(type);
  co_await F::OpenTieredOffers(view);
  co_return true;
}

Task<bool> OfferHandler::OpenNewStarterSpecialOffer(std::optional<SpecialOfferData> offerData, OccasionType type,
                                                    bool logTelemetry) {
  OfferViewData view;
  // Uses the first tier and skips the validity check, so the window opens even if that tier lists
  // no goods.
  if (!offerData || !GetSpecialOfferViewData(*offerData, 0, view, false)) co_return false;
  // Set before the wait, so code that runs while the window is opening already sees the offer as
  // popped.
  hasPoppedNewStarterOffer = true;
  G::gameSupport->trackingHandler->TrackViewSpecialOfferMenu(type);
  co_await F::OpenNewStarterOffer(view);
  co_return true;
}

// Only asks and records nothing, unlike TryPopTieredOffers. A stored time of 0 stands for 1970, so
// the waiting time has then long passed.
bool OfferHandler::CanPopOffers() const {
  const DateTime popped = DateTime::FromUnixSeconds(G::userData->Stats.OfferPoppedTime);
  return G::time->NowDateTime() - popped >= offerPoppingFrequency;
}

bool OfferHandler::TryPopTieredOffers() {
  const DateTime popped = DateTime::FromUnixSeconds(G::userData->Stats.TieredOfferPoppedTime);
  if (!CanShowTieredOffers() || G::time->NowDateTime() - popped < offerPoppingFrequency) return false;
  // Success is recorded here, before any window opens: each true answer starts the waiting time
  // anew. Call this only when the offer is about to be shown.
  G::userData->Stats.TieredOfferPoppedTime = G::time->NowUnixTimeStamp();
  return true;
}

// --- Buying

bool OfferHandler::TryPurchaseSpecialOffer(int64_t offerId, int tierIndex, bool fromCollectionBook) {
  // Checked for every tier, also for those paid in game currency or free.
  if (!IsOnline()) {
    F::OpenNoInternet(NoInternetReason::NoInternet, "", {}, "TryPurchaseSpecialOffer");
    return false;
  }
  const auto offer = G::specialOfferService->GetSpecialOfferById(offerId);
  if (!offer || tierIndex < 0 || tierIndex >= std::ssize(offer->GetTiers())) return false;
  // A copy, so that the delivery of earlier orders below cannot change the tier while this
  // purchase is being prepared.
  const OfferTierData tier = offer->GetTiers()[tierIndex];
  // Before the offer purchase standing is this request's, which an order of the same tier delivered later would take.
  G::gameSupport->iapHandler->DeliverWhatHasCome();

  if (tier.ProductId.empty()) return HaveInTheGame(offerId, tierIndex, true);

  const CommerceActionContext action{
      .Target = G::commerceService->GetCommerceTarget(tier.ProductId).value_or(CommerceTarget::None()),
      .Context = CurrencyOperationContext::Iap(tier.ProductId)};
  // Written to the save before the store is asked, so that the offer, tier and goods are on record
  // whenever the order comes back. The later steps of the purchase depend on the ids given here.
  CurrentOfferPurchase pending{.OfferId = offerId, .ProductId = tier.ProductId, .Tier = tierIndex};
  ConvertItems(tier.Containers, pending.Items);
  G::userData->IapData.CurrentOfferPurchase = std::move(pending);

  return G::commerceService->TryPurchase(action, PurchaseReason(offerId, fromCollectionBook));
}

// Paid in the game's currency or given, what sells once is had once, as through the store: its order yet to come
// brings it. A mark holds it back only while the store says that its order awaits approval, which it is asked first.
bool OfferHandler::HaveInTheGame(int64_t offerId, int tierIndex, bool mayAskWhatAwaits) {
  // Looked up anew from the ids, because this also runs as a callback after the store has
  // answered, when the offer may have gone.
  const auto offer = G::specialOfferService->GetSpecialOfferById(offerId);
  if (!offer || tierIndex < 0 || tierIndex >= std::ssize(offer->GetTiers())) return false;
  const OfferTierData tier = offer->GetTiers()[tierIndex];
  using enum SoldOnce::HeldBack;
  const SoldOnce::HeldBack held = SoldOnce::WhatHoldsItBack({.offerId = offerId, .goods = GoodsOf(tier)});
  // The second run passes false, so a mark that still stands then is reported to the player
  // instead of being asked about forever. The true returned here means that the request is under
  // way, not that the goods were given.
  if (held == AwaitingApproval && mayAskWhatAwaits) {
    G::gameSupport->iapHandler->AskWhatStillAwaitsApproval(
        [this, offerId, tierIndex] { HaveInTheGame(offerId, tierIndex, false); });
    return true;
  }
  if (held != Nothing) {
    SoldOnce::Tell(held);
    return false;
  }
  if (tier.Cost.type == CurrencyType::None) {
    G::playerCurrencyService->TryDeposit(tier.Containers,
                                         CurrencyOperationContext::OfferFreePurchase(offerId, tierIndex));
    // Counted with an empty product id, since no store product was involved. The signal follows
    // once goods and count are both in place.
    G::offerPurchaseService->IncreaseOfferPurchaseAmount(offerId, "");
    F::TieredSpecialOfferPurchased(offerId, tierIndex);
  } else {
    OfferCurrencyTransaction(offerId, tierIndex, tier.Cost, tier.Containers, false);
  }
  // Also reached when the player could not pay and was sent to the shop or the exchange, so true
  // does not prove a purchase.
  return true;
}

// Names the source under which the purchase is reported. An offer that is no longer active falls
// back to the general one, and only manager offers distinguish the collection book.
IapSourceReason OfferHandler::PurchaseReason(int64_t offerId, bool fromCollectionBook) const {
  SpecialOfferData active;
  if (!G::specialOfferService->GetActiveOfferById(offerId, active)) return IapSourceReason::Offer();
  if (IsManagerKind(active.Type)) {
    return fromCollectionBook ? IapSourceReason::PremiumManagerOfferCollectionBook()
                              : IapSourceReason::PremiumManagerOffer();
  }
  return active.Type == TlsOffer ? IapSourceReason::TLSOffer() : IapSourceReason::Offer();
}

// Takes the cost first and gives the goods only if that succeeded. On a failed payment nothing has
// been counted or deposited, so the whole method can simply be run again.
void OfferHandler::OfferCurrencyTransaction(int64_t offerId, int tier, PlayerCurrency cost,
                                            std::vector<PlayerCurrencyContainer> containers, bool tryAgain) {
  const auto context = CurrencyOperationContext::OfferCurrencyPurchase(offerId, tier);
  if (!G::playerCurrencyService->TryWithdraw(context, {cost})) {
    // The run after an exchange stops here, so a player who still cannot pay is not led into the
    // exchange over and over.
    if (tryAgain) return;
    if (cost.type == CurrencyType::Gems) {
      F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::out_of_gems_specialoffer,
                  OpenShopReason::OfferOutOfGems, {}, {}, true, 0, ShopType::PreShop, false);
    } else if (cost.type == CurrencyType::Coins) {
      // Only the shortfall is exchanged: a cost of 500 with 320 coins in hand asks for 180. The
      // callback holds copies of everything it needs, as this call has ended by the time it runs,
      // and then pays the full cost.
      const int64_t missing = cost.count - G::playerCurrencyService->GetCount(CurrencyType::Coins);
      F::OpenExchange(
          missing,
          [this, offerId, tier, cost, containers](PlayerCurrency) {
            OfferCurrencyTransaction(offerId, tier, cost, containers, true);
          },
          TrackingShopOpenSource::out_of_coin_specialoffer_gem_exchange, OpenShopReason::OfferOutOfGems,
          OpenedFrom::Offer, false, 0);
    }
    return;
  }

  std::string reason = IapSourceReason::OFFER;
  if (SpecialOfferData active;
      G::specialOfferService->GetActiveOfferById(offerId, active) && IsManagerKind(active.Type)) {
    reason = IapSourceReason::PREMIUM_MANAGER_OFFER;
    if (cost.type == CurrencyType::Gems) {
      auto& tracking = *G::gameSupport->trackingHandler->trackingData;
      for (const PlayerCurrencyContainer& container : containers) {
        for (const PlayerCurrency& item : container.Items) {
          if (item.type == CurrencyType::PremiumManager && item.id >= 0) {
            // The list is indexed by manager id and grows as needed: id 4 in a list of two makes
            // it five long. Ids below zero are kept out above, since they cannot be an index.
            if (item.id >= std::ssize(tracking.PremiumManagerBuyWithGems))
              tracking.PremiumManagerBuyWithGems.resize(item.id + 1);
            tracking.PremiumManagerBuyWithGems[item.id] = true;
          } else if (item.type == CurrencyType::PremiumManagerTLS) {
            tracking.PremiumManagerTLSBuyWithGems = true;
          }
        }
      }
    }
  }
  // The count and the goods come before the three signals, so listeners that refresh the offers or
  // balances find the finished purchase.
  G::offerPurchaseService->IncreaseOfferPurchaseAmount(offerId, "");
  G::playerCurrencyService->TryDeposit(std::move(containers), context);
  F::PurchaseHandled(std::to_string(offerId), reason);
  F::TieredSpecialOfferPurchased(offerId, tier);
  F::SpecialOfferUpdated();
}

// Flattens all containers into one list of type, count and id, in their order, and adds to the
// buffer without clearing it. The container boundaries are lost.
void OfferHandler::ConvertItems(const std::vector<PlayerCurrencyContainer>& containers,
                                std::vector<CurrencyItems>& buffer) {
  for (const PlayerCurrencyContainer& container : containers) {
    for (const PlayerCurrency& item : container.Items) buffer.push_back({item.type, item.count, item.id});
  }
}
