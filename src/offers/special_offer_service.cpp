/*
 * Keeps the current offers and answers which of them can be shown or bought.
 * OnOccasionDataRefreshed rebuilds cachedOffers from the catalogue and puts the offer of extra
 * customers apart in outOfCustomers. Most queries go through AppendActive, which applies IsActive
 * and the caller's own filter and hands out copies. Expire times are kept by the raw offer data
 * provider, under the offer's id, and are entered by TryObserveOffer. The manager queries add the
 * world and the owned count of each manager, and the purchase checks also count orders still
 * awaited.
 */
#include "offers/special_offer_service.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency.h"
#include "commerce/shop/shop_data.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/iap_data.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "offers/offer_purchase_service.h"
#include "offers/raw_offer_data_provider.h"
#include "offers/thematic_offer_manager.h"

namespace {

using enum OccasionType;

constexpr TimeSpan kCustomersOfferDuration{30 * 60 * TimeSpan::kTicksPerSecond};
constexpr int64_t kDefaultExtraCustomers = 3;
constexpr std::string_view kDiscountedManagerTheme = "premiumManagerDiscounted";
const std::string kBlackFriday = ThematicOfferManager::THEMATIC_OFFER_BLACK_FRIDAY;

// While the sale of discounted managers runs, only its offers count as manager offers; otherwise only the others.
bool MatchesManagerSale(const SpecialOfferData& offer) {
  return (offer.Theme == kDiscountedManagerTheme) == G::ThematicOfferManager->IsOfferActive(kBlackFriday);
}

// Gives null for an index outside the table or when the event spa has no database loaded, so
// callers test the result before reading its world.
const PremiumManagerDB* ManagerRecord(CurrencyType type, int index) {
  const auto& db = *G::dbService;
  const std::vector<PremiumManagerDB>* table = nullptr;
  if (type == CurrencyType::PremiumManagerTLS) {
    table = db.dbTls ? &db.dbTls->tlsPremiumManagerDBs : nullptr;
  } else {
    table = &db.db->PremiumManagerDBs;
  }
  return table && index >= 0 && index < std::ssize(*table) ? &(*table)[index] : nullptr;
}

// The event spa has a single count, so the index matters only for ordinary managers. An index
// outside the list counts as none owned.
int OwnedCount(CurrencyType type, int index) {
  const Currencies& currencies = G::userData->Currencies;
  if (type == CurrencyType::PremiumManagerTLS) return currencies.PremiumManagerTLS;
  return index >= 0 && index < std::ssize(currencies.PremiumManager) ? currencies.PremiumManager[index] : 0;
}

bool IsManagerReward(const PlayerCurrency& item) {
  return item.type == CurrencyType::PremiumManager || item.type == CurrencyType::PremiumManagerTLS;
}

// The first manager among the first tier's own items.
std::optional<PlayerCurrency> ManagerReward(const SpecialOfferData& offer) {
  if (offer.Tiers.empty()) return std::nullopt;
  const auto& items = offer.Tiers.front().FirstItems();
  // Only the front item is looked at, so an offer whose first item is something else gives no
  // manager.
  if (items.empty() || !IsManagerReward(items.front())) return std::nullopt;
  return items.front();
}

}  // namespace

void SpecialOfferService::OnOccasionDataRefreshed(const std::vector<std::shared_ptr<Offer>>& offers,
                                                  std::shared_ptr<Offer> piggy, std::shared_ptr<Offer> chainedOffer) {
  cachedOffers.clear();
  for (const std::shared_ptr<Offer>& offer : offers) {
    if (!offer) continue;
    // The catalogue lets through only offers whose extra data reads.
    const auto extra = FromJson<OfferExtraData>(offer->ExtraData).value_or(OfferExtraData());
    // The customers offer stays out of cachedOffers, so the list queries do not return it;
    // GetSpecialOfferById still finds it by its id.
    if (extra.Type == Customers) {
      ProcessCustomersOffer(extra, *offer);
    } else {
      ProcessOffer(extra, *offer);
    }
  }
  // Raised once after the loop, so that listeners asking for offers find the whole new list.
  F::SpecialOfferUpdated();
}

void SpecialOfferService::ProcessOffer(const OfferExtraData& extraData, const Offer& offer) {
  cachedOffers.push_back(SpecialOfferData::From(offer, extraData));
}

// Takes only an offer with exactly one tier that has at least one item. On failure outOfCustomers
// is left as it was.
bool SpecialOfferService::ProcessCustomersOffer(const OfferExtraData& extraData, const Offer& offer) {
  if (offer.Tiers.size() != 1) return false;
  const OfferTier& tier = offer.Tiers.front();
  int64_t count = kDefaultExtraCustomers;
  std::optional<std::string> product;
  int32_t discount = 0;
  for (const SerializablePlayerCurrency& item : tier.Items) {
    // Without an item of this type the count stays at its default of 3.
    if (item.Type == CurrencyType::MoreCustomers) count = item.Amount;
    product = tier.ProductId;
    if (const auto extra = FromJson<OfferTierExtraData>(tier.ExtraData); extra && !tier.ExtraData.empty())
      discount = static_cast<int32_t>(extra->Discount);
  }
  if (!product) return false;

  auto customers = std::make_shared<OutOfCustomers>();
  customers->ProductId = *product;
  customers->Discount = discount;
  // A duration below one second means none was configured, and half an hour is used instead.
  customers->Duration = offer.durationSecond < 1 ? kCustomersOfferDuration
                                                 : TimeSpan::FromSeconds(static_cast<double>(offer.durationSecond));
  customers->ExpireTime = offer.ValidUntil.value_or(DateTime());
  customers->OfferId = offer.Id;
  customers->CustomerCount = count;
  // A tier is made up with the customers as its own items, so that code working through
  // ISpecialOffer, such as IsSoldOut, can treat this offer like the others.
  customers->Tiers = {{.Containers = {{.Items = {PlayerCurrency(CurrencyType::MoreCustomers, count)}}},
                       .Discount = static_cast<double>(discount),
                       .ProductId = *product}};
  // A new object replaces the old one rather than changing it, so whoever still holds the old
  // pointer keeps consistent data.
  outOfCustomers = std::move(customers);
  return true;
}

// IsActive, HaveActiveSpecialOffers and Resort all read the end through here, so that filtering
// and ordering follow the same time.
DateTime SpecialOfferService::GetOfferExpireTime(const ISpecialOffer& offer) const {
  return G::rawOfferDataProvider->GetExpireTime(offer.GetOfferId(), offer.GetExpireTime());
}

// Starts the offer's time at its first showing and returns true only then. While a time is saved
// for the id a further call changes nothing, so showing the offer again cannot prolong it.
bool SpecialOfferService::TryObserveOffer(const ISpecialOffer& offer) {
  DateTime saved;
  if (G::rawOfferDataProvider->GetCachedExpireTime(offer.GetOfferId(), saved)) return false;
  G::rawOfferDataProvider->ObserveOffer(offer.GetOfferId(), offer.GetExpireTime(), offer.GetDuration());
  // The new expire time can move the offer, so the cached list is put in order again.
  Resort(cachedOffers);
  return true;
}

// Removing a time that has run out lets the next TryObserveOffer start a new one; a time still
// ahead is left alone.
void SpecialOfferService::IfExpiredReset(const ISpecialOffer& offer) {
  DateTime saved;
  if (!G::rawOfferDataProvider->GetCachedExpireTime(offer.GetOfferId(), saved)) return;
  if (saved <= G::time->NowDateTime()) G::rawOfferDataProvider->RemoveCachedExpireTime(offer.GetOfferId());
}

// Soonest end first, compared in whole seconds. The sort is stable, so offers that end in the same
// second keep their order.
void SpecialOfferService::Resort(std::vector<SpecialOfferData>& offers) const {
  std::ranges::stable_sort(offers, std::less(),
                           [this](const SpecialOfferData& offer) { return GetOfferExpireTime(offer).UnixSeconds(); });
}

bool SpecialOfferService::IsActive(const SpecialOfferData& offer, int level, DateTime now) const {
  // These two themes need an interstitial ad on the player's count as well as the unlock level.
  if (offer.Theme == "wellness" || offer.Theme == "ads") {
    if (G::userData->AdData.InterstitialAdsTotal < 1 || offer.unlockLevel > level) return false;
  } else if (offer.Theme == "tls_offer") {
    // For this theme the running event decides and the unlock level is not asked.
    if (!G::timeLimitedSpaManager->IsTlsOfferActive()) return false;
  } else if (offer.unlockLevel > level) {
    return false;
  }

  const bool progressive = G::gameConfig->progressiveNoAdsConfig.useProgressiveSystem;
  // The two kinds of no-ads offer exclude each other: with the progressive system on the temporary
  // one is hidden, and with it off the progressive one.
  if (offer.Type == (progressive ? TemporaryNoAds : ProgressiveNoAds)) return false;
  // An offer whose end is exactly now still counts as active.
  if (GetOfferExpireTime(offer) < now) return false;
  // Later code reads Tiers.front() of active offers without a test of its own and relies on this
  // line.
  if (offer.Tiers.empty()) return false;
  if (offer.Type != PremiumManager) return !IsSoldOut(offer);

  // A manager's offer is shown while its manager is owned fewer times than it sells, however the manager came.
  int owned = 0;
  for (const PlayerCurrency& item : offer.Tiers.front().FirstItems()) {
    if (item.type == CurrencyType::PremiumManager) owned = OwnedCount(item.type, item.id);
  }
  // With a limit of 1, owning the manager once hides the offer; with a limit of 0 it stays however
  // many are owned.
  return !LimitReached(offer.Tiers, owned);
}

bool SpecialOfferService::GetAllActiveOffers(std::vector<SpecialOfferData>& list) const {
  return AppendActive(list, [](const SpecialOfferData&) { return true; });
}

// Only the offers that the caller keeps are copied: the lobby's badges ask several times a second.
template <class Keep>
bool SpecialOfferService::AppendActive(std::vector<SpecialOfferData>& list, Keep keep) const {
  // Level and time are read once, so that all offers in one pass are judged by the same values.
  const int level = G::sagaMapService->GetMaxTotalUnlockedLevel();
  const DateTime now = G::time->NowDateTime();
  const SpecialOfferData* starter = nullptr;
  for (const SpecialOfferData& offer : cachedOffers) {
    if (!IsActive(offer, level, now)) continue;
    if (offer.Type == Starter) {
      // One starter offer at a time: the lowest id, after all the others.
      if (!starter || StarterPackSort(offer) < StarterPackSort(*starter)) starter = &offer;
    } else if (keep(offer)) {
      list.push_back(offer);
    }
  }
  if (starter && keep(*starter)) list.push_back(*starter);
  // Entries already in the list count too, so the result tells whether something was found only if
  // the caller passes an empty list.
  return !list.empty();
}

bool SpecialOfferService::GetActiveOffersByDisplayType(DisplayType mask, std::vector<SpecialOfferData>& list) const {
  return AppendActive(list, [&](const SpecialOfferData& offer) { return HasDisplayBit(offer.DisplayType, mask); });
}

bool SpecialOfferService::GetActiveRegularOffersByDisplayType(DisplayType mask,
                                                              std::vector<SpecialOfferData>& list) const {
  return AppendActive(list, [&](const SpecialOfferData& offer) {
    // Starter offers of both kinds pass whatever the mask says, while tiered ones are left out
    // even when their display bits match.
    return offer.Type != Tiered &&
           (HasDisplayBit(offer.DisplayType, mask) || offer.Type == Starter || offer.Type == NewStarter);
  });
}

bool SpecialOfferService::GetActiveOffersByOfferType(OccasionType type, std::vector<SpecialOfferData>& list) const {
  return AppendActive(list, [&](const SpecialOfferData& offer) { return offer.Type == type; });
}

bool SpecialOfferService::GetActiveOffersByTypeAndDisplay(OccasionType type, DisplayType mask,
                                                          std::vector<SpecialOfferData>& list) const {
  return AppendActive(list, [&](const SpecialOfferData& offer) {
    return offer.Type == type && HasDisplayBit(offer.DisplayType, mask);
  });
}

bool SpecialOfferService::GetActiveOfferByOfferType(OccasionType type, SpecialOfferData& offer) const {
  std::vector<SpecialOfferData> found;
  // The output is cleared first, so a caller that ignores a false result does not go on with an
  // older offer.
  offer = {};
  if (!GetActiveOffersByOfferType(type, found)) return false;
  offer = found.front();
  return true;
}

bool SpecialOfferService::GetActiveOfferByOfferTypeAndTheme(OccasionType type, std::string_view theme,
                                                            SpecialOfferData& offer) const {
  std::vector<SpecialOfferData> found;
  offer = {};
  if (!AppendActive(found, [&](const SpecialOfferData& each) { return each.Type == type && each.Theme == theme; }))
    return false;
  offer = found.front();
  return true;
}

bool SpecialOfferService::GetActiveOfferById(int64_t id, SpecialOfferData& offer) const {
  std::vector<SpecialOfferData> found;
  offer = {};
  if (!AppendActive(found, [&](const SpecialOfferData& each) { return each.OfferId == id; })) return false;
  offer = found.front();
  return true;
}

bool SpecialOfferService::HasActiveOfferByType(OccasionType type, std::string_view theme) const {
  std::vector<SpecialOfferData> found;
  return AppendActive(found, [&](const SpecialOfferData& offer) {
    // An empty theme accepts any offer of the type.
    return offer.Type == type && (theme.empty() || offer.Theme == theme);
  });
}

bool SpecialOfferService::HasActivePopupOfferByType(OccasionType type, std::string_view theme) const {
  std::vector<SpecialOfferData> found;
  return AppendActive(found, [&](const SpecialOfferData& offer) {
    return offer.Type == type && HasDisplayBit(offer.DisplayType, DisplayType::Popup) &&
           (theme.empty() || offer.Theme == theme);
  });
}

bool SpecialOfferService::HaveActiveSpecialOffers() const {
  const DateTime now = G::time->NowDateTime();
  return std::ranges::any_of(cachedOffers, [&](const SpecialOfferData& offer) {
    // Only time, tiers and stock are tested here; the unlock level and the theme conditions of
    // IsActive play no part.
    return GetOfferExpireTime(offer) >= now && !offer.Tiers.empty() && !IsSoldOut(offer);
  });
}

std::shared_ptr<const ISpecialOffer> SpecialOfferService::GetSpecialOfferById(int64_t id) const {
  const auto found = std::ranges::find(cachedOffers, id, &SpecialOfferData::OfferId);
  // Searches by id whether or not the offer is active. The result is a copy, so it stays valid
  // when a refresh clears the list.
  if (found != cachedOffers.end()) return std::make_shared<SpecialOfferData>(*found);
  if (outOfCustomers && outOfCustomers->OfferId == id) return outOfCustomers;
  return nullptr;
}

std::string SpecialOfferService::GetSpecialOfferProductID(OccasionType type, std::string_view theme) const {
  if (!theme.empty() && !HasActivePopupOfferByType(type, theme)) return "";
  std::vector<SpecialOfferData> found;
  if (!GetActiveOffersByTypeAndDisplay(type, DisplayType::Popup, found)) return "";
  // Both front() calls rely on AppendActive: a true result means at least one offer, and IsActive
  // lets none through without tiers.
  return found.front().Tiers.front().ProductId;
}

std::string SpecialOfferService::GetActiveSpecialOfferProductID(OccasionType type, std::string_view theme) const {
  if (!theme.empty() && !HasActiveOfferByType(type, theme)) return "";
  SpecialOfferData offer;
  return GetActiveOfferByOfferTypeAndTheme(type, theme, offer) ? offer.Tiers.front().ProductId : "";
}

std::string SpecialOfferService::GetProductIdFromShopPriority(ShopPriorityEnum priority) const {
  switch (priority) {
    case ShopPriorityEnum::SpaPack: return GetActiveSpecialOfferProductID(Regular, "pack02");
    case ShopPriorityEnum::WellnessGift: return GetActiveSpecialOfferProductID(Starter, "wellness");
    case ShopPriorityEnum::LuxuryPack: return GetActiveSpecialOfferProductID(Starter, "luxury");
    case ShopPriorityEnum::SpaPass:
      // The pass is put forward only while it runs and its premium reward has not been activated.
      return G::spaPassService->IsSpaPassActive() && !G::spaPassService->IsSpaPassPremiumRewardActive()
                 ? G::spaPassService->GetSpaPassPremiumProductId()
                 : "";
    case ShopPriorityEnum::NewStarter: return GetSpecialOfferProductID(NewStarter, "");
    case ShopPriorityEnum::TlsOffer: return GetActiveSpecialOfferProductID(TlsOffer, "tls_offer");
    default: return "";
  }
}

bool SpecialOfferService::GetActiveManagerOffers(std::vector<SpecialOfferData>& list, bool isTLS,
                                                 int overrideWorldIndex) const {
  return AppendActive(list, [&](const SpecialOfferData& offer) {
    if (!MatchesManagerSale(offer)) return false;
    // Ordinary managers are kept in both cases; those of the event spa only when isTLS is set.
    if (offer.Type != PremiumManager && !(isTLS && offer.Type == PremiumManagerTLS)) return false;
    // An offer without a manager looks up a default id here. That record never counts, because the
    // return below asks for the reward again.
    const auto manager =
        ManagerRecord(offer.Type == PremiumManagerTLS ? CurrencyType::PremiumManagerTLS : CurrencyType::PremiumManager,
                      ManagerReward(offer).value_or(PlayerCurrency()).id);
    // An override of 0 or more wins, and -1 means none: then event spa offers are matched with
    // world 0 and the others with the current map.
    const int world = overrideWorldIndex >= 0           ? overrideWorldIndex
                      : offer.Type == PremiumManagerTLS ? 0
                                                        : G::sagaMapService->sagaMapId;
    return ManagerReward(offer) && manager && manager->worldIndex == world;
  });
}

bool SpecialOfferService::GetNextManagerToOffer(bool isTLS, SpecialOfferData& offer) const {
  offer = {};
  std::vector<SpecialOfferData> managers;
  if (!GetActiveManagerOffers(managers, isTLS, -1)) return false;
  const SpecialOfferData* pick = &managers.front();
  for (const SpecialOfferData& each : managers) {
    if (&each == &managers.front()) continue;
    // Without isTLS the highest unlock level wins, and the earlier offer on a tie: levels 5, 12,
    // 12 give the second. With isTLS the last event spa offer wins.
    if (isTLS ? each.Type == PremiumManagerTLS : each.Type == PremiumManager && each.unlockLevel > pick->unlockLevel)
      pick = &each;
  }
  const CurrencyType kind = isTLS ? CurrencyType::PremiumManagerTLS : CurrencyType::PremiumManager;
  int owned = 0;
  for (const PlayerCurrency& item : pick->Tiers.front().FirstItems()) {
    if (item.type == kind) owned = OwnedCount(item.type, item.id);
  }
  // Once the picked manager is owned there is no offer at all; the next best one is not tried.
  if (owned != 0) return false;
  offer = *pick;
  return true;
}

bool SpecialOfferService::GetAvailableManagerByIndex(int targetIndex, bool isTLS, SpecialOfferData& offer,
                                                     int overrideWorldIndex) const {
  offer = {};
  std::vector<SpecialOfferData> managers;
  GetActiveManagerOffers(managers, isTLS, overrideWorldIndex);
  for (const SpecialOfferData& each : managers) {
    const auto reward = ManagerReward(each);
    // The reward can be read without a test because GetActiveManagerOffers keeps only offers that
    // have one. The type is compared as well, since with isTLS the list also holds ordinary
    // managers, which may have the same id.
    if (reward->id != targetIndex || (isTLS && reward->type != CurrencyType::PremiumManagerTLS)) continue;
    offer = each;
    return true;
  }
  return false;
}

bool SpecialOfferService::GetNextManagerBundleToOffer(bool isTLS, SpecialOfferData& offer, int& tier,
                                                      int overrideWorldIndex) const {
  offer = {};
  tier = 0;
  const int world = overrideWorldIndex >= 0 ? overrideWorldIndex : G::sagaMapService->sagaMapId;
  std::vector<SpecialOfferData> singles;
  GetActiveManagerOffers(singles, isTLS, overrideWorldIndex);
  // The singles may come from an overridden world, so those whose manager is not of the current
  // map, or of world 0 for the event spa, are taken out before counting.
  std::erase_if(singles, [](const SpecialOfferData& single) {
    const auto reward = ManagerReward(single);
    const auto manager = ManagerRecord(reward->type, reward->id);
    const int target = single.Type == PremiumManagerTLS ? 0 : G::sagaMapService->sagaMapId;
    return !manager || manager->worldIndex != target;
  });
  // For ordinary managers this gives 2 in world 1 and 3 elsewhere; with isTLS it gives 4 and 5.
  // While more single offers than that remain, no bundle is offered.
  const int threshold = (isTLS ? 4 : 2) + (world != 1 ? 1 : 0);
  if (std::ssize(singles) > threshold) return false;

  std::vector<SpecialOfferData> bundles;
  AppendActive(bundles, [](const SpecialOfferData& each) {
    return each.Type == PremiumManagerBundle && MatchesManagerSale(each);
  });
  for (const SpecialOfferData& bundle : bundles) {
    if (bundle.Tiers.empty()) continue;
    // Sorts the managers of the bundle's first tier into missing and owned ones. The tiers are
    // then matched against the missing ones.
    std::vector<std::pair<CurrencyType, int>> missing;
    int owned = 0;
    const auto& items = bundle.Tiers.front().FirstItems();
    for (const PlayerCurrency& item : items) {
      if (item.type != CurrencyType::PremiumManager && !(isTLS && item.type == CurrencyType::PremiumManagerTLS))
        continue;
      if (OwnedCount(item.type, item.id) < 1) {
        missing.emplace_back(item.type, item.id);
      } else {
        ++owned;
      }
    }
    const auto first = items.empty() ? nullptr : ManagerRecord(CurrencyType::PremiumManager, items.front().id);
    // A bundle belongs to the world of its first item. Without a manager record for that item it
    // is passed over.
    if (!first || first->worldIndex != world) continue;
    for (int index = 0; index < std::ssize(bundle.Tiers); ++index) {
      if (!IsCorrectManagerBundleTier(bundle.Tiers[index], missing, isTLS)) continue;
      // With a threshold of 3, one owned manager and two single offers add up to 3 and the bundle
      // is offered; two owned and two singles make 4 and it is not.
      if (owned + std::ssize(singles) <= threshold) {
        offer = bundle;
        tier = index;
        return true;
      }
      // The sum is the same for each tier of the bundle, so a further matching tier could not
      // change the answer.
      break;
    }
  }
  return false;
}

// A tier fits when each manager in it is still missing. With 3 and 4 missing, a tier of 3 and 4
// fits and one of 2 and 3 does not. With isTLS at least one missing manager must also be the event
// spa's.
bool SpecialOfferService::IsCorrectManagerBundleTier(const OfferTierData& tier,
                                                     const std::vector<std::pair<CurrencyType, int>>& missing,
                                                     bool isTLS) const {
  for (const PlayerCurrency& item : tier.FirstItems()) {
    if (!IsManagerReward(item)) continue;
    if (std::ranges::count(missing, std::pair(item.type, static_cast<int>(item.id))) == 0) return false;
  }
  return !isTLS ||
         std::ranges::any_of(missing, [](const auto& pair) { return pair.first == CurrencyType::PremiumManagerTLS; });
}

// Tells whether the next manager to offer is also the furthest one the player's level has reached.
bool SpecialOfferService::IsManagerBundleDoubleOffer() const {
  SpecialOfferData offer;
  if (!GetNextManagerToOffer(false, offer)) return false;
  int offered = 0;
  for (const PlayerCurrency& item : offer.Tiers.front().FirstItems()) {
    if (item.type == CurrencyType::PremiumManager) {
      offered = item.id;
      break;
    }
  }
  const int level = G::sagaMapService->ConvertToLevelIndex(G::sagaMapService->GetMaxCompletedLevel()) + 1;
  const auto& managers = G::dbService->db->PremiumManagerDBs;
  int reached = 0;
  if (managers.size() >= 2) {
    reached = static_cast<int>(managers.size()) - 1;
    for (int index = 1; index < std::ssize(managers); ++index) {
      // The first manager above the level ends the search. With unlock levels 1, 10, 20, 30 and
      // level 25 it stops at index 3, so 2 is reached. This needs the table to rise by unlock
      // level; if none lies above, the last index stands.
      if (managers[index].unlockLevel > level) {
        reached = index - 1;
        break;
      }
    }
  }
  return offered == reached;
}

std::string SpecialOfferService::GetPremiumManagerName(int targetManager, bool isTLS) const {
  // In the event spa the name follows the running event's bundle and targetManager is not used.
  const std::string who =
      isTLS ? "TLS_" + G::timeLimitedSpaManager->currentEventBundleId() : std::to_string(targetManager);
  return Zoq::Copy()->GetCopy(Format("PremiumManager_Name_{0}", who));
}

// The first tier's limit speaks for the whole offer, and 0 means no limit. With a limit of 2, a
// count of 1 is still open and 2 is reached.
bool SpecialOfferService::LimitReached(const std::vector<OfferTierData>& tiers, int64_t counted) {
  return !tiers.empty() && tiers.front().MaxAmount != 0 && counted >= tiers.front().MaxAmount;
}

bool SpecialOfferService::IsSoldOut(const ISpecialOffer& offer, const std::vector<Purchase>& awaited) const {
  const std::vector<OfferTierData>& tiers = offer.GetTiers();
  if (tiers.empty()) return false;
  const int64_t offerId = offer.GetOfferId();
  // The recorded purchases are counted by the first tier's product, the one whose limit
  // LimitReached reads.
  const int64_t sold = G::offerPurchaseService->GetSpecialOfferPurchaseCount(offerId, tiers.front().ProductId);
  // A record that names no offer, as an earlier version's, counts for each offer that sells its product.
  const auto ofTheOffer = [&](const Purchase& record) {
    return record.OfferId == offerId ||
           (record.OfferId == 0 &&
            std::ranges::count(tiers, ShopData::ShortId(record.ProductId), &OfferTierData::ProductId) > 0);
  };
  // Awaited orders count as if already bought: with a limit of 1, none sold and one awaited, the
  // offer is sold out, so a second order cannot slip in before the first arrives.
  return LimitReached(tiers, sold + std::ranges::count_if(awaited, ofTheOffer));
}

bool SpecialOfferService::IsSoldOut(const ISpecialOffer& offer) const { return IsSoldOut(offer, {}); }

bool SpecialOfferService::MayOfferBeHad(int64_t offerId, const std::vector<Purchase>& awaited) const {
  // An id of 0 stands for a purchase outside any offer, which has no limit to check here.
  if (offerId == 0) return true;
  const auto offer = GetSpecialOfferById(offerId);
  // Only presence and stock are asked. An id that is no longer known, as after a refresh, gives
  // false.
  return offer && !IsSoldOut(*offer, awaited);
}

bool SpecialOfferService::MayManagersBeHad(const std::vector<PlayerCurrency>& goods,
                                           const std::vector<Purchase>& awaited) {
  // The event spa's manager of an order asked in an event of another theme is kept for that theme, and is not this
  // event's; one whose record names no event comes into the event joined.
  const std::string& joined = TimeLimitedSpaManager::Data().bundleId;
  const auto ofTheEventJoined = [&](const Purchase& record) { return record.Event.empty() || record.Event == joined; };
  return std::ranges::none_of(goods, [&](const PlayerCurrency& item) {
    const auto yetToCome = [&](const Purchase& record) {
      if (item.type == CurrencyType::PremiumManagerTLS && !ofTheEventJoined(record)) return false;
      // Inside this lambda awaited is one item of the record and hides the list of the same name
      // outside.
      return std::ranges::any_of(record.Items, [&](const SerializablePlayerCurrency& awaited) {
        return awaited.Type == item.type && awaited.TargetId == item.id;
      });
    };
    // The kind is tested first, because OwnedCount would read another item's id as a manager's
    // index. Goods without a manager therefore pass, and one manager that is owned or on its way
    // refuses the whole lot.
    return IsManagerReward(item) && (OwnedCount(item.type, item.id) >= 1 || std::ranges::any_of(awaited, yetToCome));
  });
}
