/*
 * Runs the life of the piggy bank's pot. The offer list supplies the tiers, while the gems, the
 * tier index and the flags live in the save's OfferCache. Victories go through AddVictory and
 * AddGems to SetCurrentGems, which caps the pot, starts the collect timer at the tier's minimum
 * and signals the change. A handled purchase picks the next tier and starts a fresh pot, and so
 * does an expired pot once its reappear timeout has passed. OnPlayerDataLoaded has to come before
 * the offer refresh that is to handle a version change.
 */
#include "offers/piggy_bank/piggy_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/network_service.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/shop/shop_data.h"
#include "commerce/store/commerce_service.h"
#include "commerce/store/iap_handler.h"
#include "commerce/store/iap_source_reason.h"
#include "commerce/store/sold_once.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/iap_data.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/time_manager.h"
#include "meta/saga/saga_map_service.h"
#include "offers/config/offer.h"
#include "offers/offer_purchase_service.h"
#include "offers/raw_offer_data_provider.h"
#include "services/tracking/tracking_handler.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/popups/no_internet_reason.h"

namespace {

// A mark rather than a real span: CheckForReappear tests for it before it adds the timeout to a
// date, as the sum would overflow.
constexpr TimeSpan kNeverReappears{std::numeric_limits<int64_t>::max()};
// The first fixed tier that a new app version may move an old pot to, whatever the dynamic range says.
constexpr int32_t kLastFixedTierOnUpdate = 2;
constexpr double kDebugExpireInSeconds = 5;
constexpr float kDebugReappearWaitSeconds = 2;

TimeSpan Seconds(int64_t seconds) { return TimeSpan{seconds * TimeSpan::kTicksPerSecond}; }

DateTime Now() { return G::time->NowDateTime(); }

OfferCache& Cache() { return G::userData->OfferCache; }

bool BelowUnlockLevel(int32_t unlockLevel) { return G::sagaMapService->GetMaxTotalUnlockedLevel() < unlockLevel; }

}  // namespace

std::shared_ptr<PiggyOfferData> PiggyService::BuildPiggy(const Offer& offer) {
  auto piggy = std::make_shared<PiggyOfferData>();
  piggy->ExpireTime = offer.ValidUntil.value_or(DateTime());
  piggy->OfferId = offer.Id;
  // One bad tier rejects the whole offer. Leaving out that tier alone would shift the later ones,
  // and the saved tier index goes by position.
  for (size_t i = 0; i < offer.Tiers.size(); ++i) {
    const OfferTier& tier = offer.Tiers[i];
    // A tier's minimum and maximum are its first two item lines; a tier without them cannot be bought or filled.
    if (tier.Items.size() < 2) {
      Log::Warning("The piggy offer {} has a tier {} without its minimum and maximum; it is left out", offer.Id, i);
      return nullptr;
    }
    // A tier without extra data gets the defaults; only text that fails to parse rejects the
    // offer.
    const auto extra =
        tier.ExtraData.empty() ? PiggyOfferTierExtraData{} : FromJson<PiggyOfferTierExtraData>(tier.ExtraData);
    if (!extra) {
      Log::Warning("The piggy offer {} has unreadable extra data in tier {}; it is left out", offer.Id, i);
      return nullptr;
    }
    // A reappear timeout of 0 stands for a pot that does not come back, so it becomes
    // kNeverReappears and not a span that has run out at once.
    piggy->Tiers.push_back({
        .CollectDuration = Seconds(extra->CollectDuration),
        .Discount = extra->Discount,
        .GemsPerVictory = extra->GemsPerVictory,
        .LastChanceDuration = Seconds(extra->LastChanceDuration),
        .startingGems = extra->StartingGems,
        .MaxGems = tier.Items[1].Amount,
        .MinGems = tier.Items[0].Amount,
        .ProductId = tier.ProductId,
        .ReappearTimeout = extra->ReappearTimeout != 0 ? Seconds(extra->ReappearTimeout) : kNeverReappears,
        .TierIdx = static_cast<int32_t>(i),
        .IconTierIdx = extra->IconTierIdx,
    });
  }
  return piggy;
}

// An unreadable piggy offer leaves everything as it was: the pot, its tier and its timer wait for a mended list.
void PiggyService::OnOccasionDataRefreshed(const std::vector<std::shared_ptr<Offer>>&, std::shared_ptr<Offer> piggy,
                                           std::shared_ptr<Offer>) {
  if (!piggy) return;
  auto built = BuildPiggy(*piggy);
  if (!built) return;

  PiggyUnlockLevel = piggy->unlockLevel;
  const bool isUpdate = checkUpdateVersion;
  cachedPiggy = std::move(built);
  // Needs the new cachedPiggy, and comes before the reappear check and the starting gems because
  // it may move the tier that both read.
  HandleUpdate(isUpdate);
  CheckForReappear();

  std::shared_ptr<const PiggyOfferData> current;
  PiggyOfferTierData tier;
  // Zero gems mean a pot that was not started yet. The signal after this goes out even when the
  // pot stays as it is, since its tiers or times may have changed with the list.
  if (Cache().GemsInPiggy == 0 && GetPiggyAndTier(current, tier)) SetCurrentGems(tier.startingGems, false);
  F::PiggyUpdated(false);
}

// A save that an earlier build wrote holds the record of the pot's request as it was asked for, the pot filled since:
// the order, which may come at this very start, pays the pot as it stands.
void PiggyService::OnPlayerDataLoaded(bool shouldUpdate) {
  checkUpdateVersion = shouldUpdate;
  KeepTheOrderWithThePot();
}

// The gems and the tier index stay in the save, so the same pot goes on once the next offer list
// fills cachedPiggy again.
void PiggyService::Reset() {
  AfterLevelShow = false;
  cachedPiggy = nullptr;
}

// The saved index may lie past the end of a list that has become shorter, so it is checked here
// for the callers. On false, tier is left untouched and piggy may still be set. The shared pointer
// keeps the offer alive for the caller even if a refresh replaces cachedPiggy meanwhile.
bool PiggyService::GetPiggyAndTier(std::shared_ptr<const PiggyOfferData>& piggy, PiggyOfferTierData& tier) const {
  piggy = cachedPiggy;
  if (!piggy) return false;
  const int32_t index = GetCurrPiggyOfferTierIndex();
  if (index < 0 || index >= std::ssize(piggy->Tiers)) return false;
  tier = piggy->Tiers[index];
  return true;
}

int32_t PiggyService::GetCurrPiggyOfferTierIndex() const { return Cache().currPiggyTierIndex; }

int64_t PiggyService::GetCurrentGems() const { return Cache().GemsInPiggy; }

bool PiggyService::IsPiggyActive(bool lastChanceCheck) const {
  if (BelowUnlockLevel(PiggyUnlockLevel) || !cachedPiggy) return false;
  const int32_t index = GetCurrPiggyOfferTierIndex();
  if (index < 0 || index >= std::ssize(cachedPiggy->Tiers)) return false;
  if (!IsPiggyExpired(*cachedPiggy)) return true;
  // With lastChanceCheck an expired pot still counts as active, until
  // SetLastChanceOfferToCurrentOffer has stored its offer id.
  return lastChanceCheck && IsLastChanceToGetOffer(*cachedPiggy);
}

bool PiggyService::IsPiggyExpired(const PiggyOfferData& piggy) const { return GetPiggyExpireTime(piggy) < Now(); }

bool PiggyService::IsLastChanceToGetOffer(const PiggyOfferData& piggy) const {
  return G::userData->Stats.LastChancePoppedPiggyId != piggy.OfferId;
}

void PiggyService::SetLastChanceOfferToCurrentOffer() {
  if (cachedPiggy) G::userData->Stats.LastChancePoppedPiggyId = cachedPiggy->OfferId;
}

// The player's own clock, started by TryStartCollectTimer, goes before the end date of the offer
// itself.
DateTime PiggyService::GetPiggyExpireTime(const PiggyOfferData& piggy) const {
  DateTime personal;
  if (G::rawOfferDataProvider->GetCachedExpireTime(piggy.OfferId, personal)) return personal;
  return piggy.ExpireTime;
}

bool PiggyService::IsUnlimitedClaimDuration() const { return Cache().piggyUnlimitedTime; }

int32_t PiggyService::GetAllPiggyOfferPurchaseCount(const PiggyOfferData& piggy) const {
  return G::offerPurchaseService->GetAllSpecialOfferPurchaseCount(piggy.OfferId);
}

// The text stands in until the store is ready and knows the product.
std::string PiggyService::GetPrice(const std::string& productId) const {
  const auto& store = *G::gameSupport->iapHandler;
  if (store.iapInitialized) {
    if (const IAPDataItem* item = store.GetIAP(productId)) return item->normalPrice;
  }
  return "Loading...";
}

bool PiggyService::SetCurrentGems(int64_t gems, bool addGems) {
  std::shared_ptr<const PiggyOfferData> piggy;
  PiggyOfferTierData tier;
  if (!GetPiggyAndTier(piggy, tier)) return false;
  OfferCache& cache = Cache();
  // A pot decides once, as it starts, whether it runs against a clock.
  if (cache.GemsInPiggy == 0) cache.piggyUnlimitedTime = tier.CollectDuration.ticks <= 0;
  // Gems over the maximum are dropped: with a maximum of 100, a pot of 95 that wins 10 ends at
  // 100.
  cache.GemsInPiggy = std::min(gems, tier.MaxGems);
  // Reached on each change at or above the minimum, not just the first; TryStartCollectTimer
  // leaves a clock that already runs alone.
  if (cache.GemsInPiggy >= tier.MinGems) {
    TryStartCollectTimer(tier.TierIdx);
    G::gameSupport->trackingHandler->TrackFTUEPiggyBankEnd();
  }
  KeepTheOrderWithThePot();
  F::PiggyUpdated(addGems);
  return true;
}

bool PiggyService::AddGems(int64_t addGems) {
  if (!cachedPiggy) return false;
  return SetCurrentGems(Cache().GemsInPiggy + addGems, true);
}

bool PiggyService::AddVictory() {
  std::shared_ptr<const PiggyOfferData> piggy;
  PiggyOfferTierData tier;
  if (!GetPiggyAndTier(piggy, tier)) return false;
  // Read before AddGems, which overwrites the amount.
  cachedPreviousValue = Cache().GemsInPiggy;
  AddGems(tier.GemsPerVictory);
  return true;
}

bool PiggyService::TryStartCollectTimer(int tierIdx) {
  if (!cachedPiggy) return false;
  DateTime already;
  // A second start would give the player a fresh collect time with each win, so an existing clock
  // ends the call.
  if (G::rawOfferDataProvider->GetCachedExpireTime(cachedPiggy->OfferId, already)) return false;
  if (tierIdx < 0 || tierIdx >= std::ssize(cachedPiggy->Tiers) || Cache().piggyUnlimitedTime) return false;
  G::rawOfferDataProvider->ObserveOffer(cachedPiggy->OfferId, cachedPiggy->ExpireTime,
                                        cachedPiggy->Tiers[tierIdx].CollectDuration);
  return true;
}

// A new pot would take the place of the one that an order yet to come pays out.
void PiggyService::CheckForReappear() {
  if (!cachedPiggy || BelowUnlockLevel(PiggyUnlockLevel)) return;
  if (!SoldOnce::NoneYetToCome(G::gameSupport->iapHandler->Awaited(), IapSourceReason::PIGGY)) return;
  std::shared_ptr<const PiggyOfferData> piggy;
  PiggyOfferTierData tier;
  if (!GetPiggyAndTier(piggy, tier)) return;
  const DateTime expiry = GetPiggyExpireTime(*piggy);
  // Both values would spoil the sum that follows. For the rest, a pot that ended at 10:00 with a
  // timeout of one hour can be replaced after 11:00.
  if (expiry == DateTime::Max() || tier.ReappearTimeout == kNeverReappears) return;
  // Only a pot whose last chance was shown makes way for the next.
  if (expiry + tier.ReappearTimeout < Now() && !IsLastChanceToGetOffer(*piggy)) ReappearPiggy();
}

void PiggyService::ReappearPiggy() { StartNewPot(std::nullopt); }

// A new pot after expiry: from now on the tiers follow the player's offer segment.
void PiggyService::StartNewPot(std::optional<int> debugTargetSegment) {
  if (!cachedPiggy) return;
  // The old clock has to go first: while it is cached, TryStartCollectTimer refuses to start
  // another, and GetPiggyExpireTime would report the new pot as expired.
  G::rawOfferDataProvider->RemoveCachedExpireTime(cachedPiggy->OfferId);
  Cache().GemsInPiggy = 0;
  // Comes before the refresh of the index, which reads the flag set here.
  CheckEnableDynamicPiggy(true);
  RefreshCurrPiggyOfferTierIndex();
  // Placed after the refresh, which would overwrite the chosen tier. With dynamic tiers starting
  // at 3, segment 2 gives index 5.
  if (debugTargetSegment && *debugTargetSegment >= 0) {
    Cache().dynamicPiggyEnabled = true;
    Cache().currPiggyTierIndex = DynamicTierStart() + *debugTargetSegment;
  }
  std::shared_ptr<const PiggyOfferData> piggy;
  PiggyOfferTierData tier;
  // If the index has no tier in the list, the pot stays at 0 and the next offer refresh tries
  // again.
  if (GetPiggyAndTier(piggy, tier)) SetCurrentGems(tier.startingGems, false);
}

int32_t PiggyService::DynamicTierStart() { return G::gameConfig->offerConfig.dynamicPiggyTierStartIndex; }

void PiggyService::CheckEnableDynamicPiggy(bool fromExpired) {
  OfferCache& cache = Cache();
  if (cache.dynamicPiggyEnabled || !cachedPiggy) return;
  // With a start index of 3, the third purchase turns the dynamic tiers on, and so does a pot
  // replaced after expiry at any count. Once on, the flag is left alone by the early return.
  cache.dynamicPiggyEnabled = GetAllPiggyOfferPurchaseCount(*cachedPiggy) >= DynamicTierStart() || fromExpired;
}

// With dynamic tiers starting at 3, indexes 0 to 2 are the fixed ones. Two purchases give index 2,
// and five still give 2 while the flag is off; with it on, segment 1 gives index 4 whatever the
// purchases.
void PiggyService::RefreshCurrPiggyOfferTierIndex() {
  const int32_t start = DynamicTierStart();
  OfferCache& cache = Cache();
  if (cache.dynamicPiggyEnabled) {
    cache.currPiggyTierIndex = start + G::liveEventManager->GetOfferSegmentation(G::time->NowUnixTimeStamp(), false);
    return;
  }
  const int32_t purchases = cachedPiggy ? GetAllPiggyOfferPurchaseCount(*cachedPiggy) : 0;
  cache.currPiggyTierIndex = purchases < 0 ? 0 : std::min(purchases, start - 1);
}

void PiggyService::HandleUpdate(bool isUpdate) {
  if (!isUpdate) return;
  OfferCache& cache = Cache();
  const bool tierPastEnd =
      !cachedPiggy || cache.currPiggyTierIndex < 0 || cache.currPiggyTierIndex >= std::ssize(cachedPiggy->Tiers);
  // The tier is worked out anew only where no running pot depends on it: the piggy is still
  // locked, the index has no tier, or the pot expired and its last chance was shown. Any other pot
  // keeps its tier, apart from one at index 0.
  if (BelowUnlockLevel(PiggyUnlockLevel) || tierPastEnd ||
      (IsPiggyExpired(*cachedPiggy) && !IsLastChanceToGetOffer(*cachedPiggy))) {
    CheckEnableDynamicPiggy(false);
    RefreshCurrPiggyOfferTierIndex();
  } else if (cache.currPiggyTierIndex == 0) {
    // Moves up by the purchases on record, but no further than the last fixed tier: one purchase
    // gives index 1, five give 2.
    cache.currPiggyTierIndex = std::min(GetAllPiggyOfferPurchaseCount(*cachedPiggy), kLastFixedTierOnUpdate);
  }
  // Cleared only after the work is done, so a refresh without a readable piggy leaves the update
  // pending for the next one.
  checkUpdateVersion = false;
}

void PiggyService::TryCheckPiggyPopupCooldown() {
  if (!IsPiggyActive(false) || !cachedPiggy) return;
  Stats& stats = G::userData->Stats;
  // Popped at 1000 with a cooldown of 600, the popup is held back through 1599 and allowed again
  // from 1600.
  if (stats.PiggyPoppedTime + PiggyPopupCooldown > G::time->NowUnixTimeStamp()) return;
  AfterLevelShow = true;
  stats.PoppedPiggyId = 0;
}

bool PiggyService::TryPurchase() {
  if (!G::networkService->HasConnection() || !G::internetAvailable) {
    F::OpenNoInternet(NoInternetReason::NoInternet, "", {}, "TryPurchase");
    return false;
  }
  std::shared_ptr<const PiggyOfferData> piggy;
  PiggyOfferTierData tier;
  // Read once, so the amount tested against the minimum is the very amount written into the
  // purchase record.
  const int64_t pot = GetCurrentGems();
  if (!GetPiggyAndTier(piggy, tier) || pot < tier.MinGems) return false;

  const CommerceTarget target = G::commerceService->GetCommerceTarget(tier.ProductId).value_or(CommerceTarget{});
  // A retry replaces what an abandoned purchase left, so the pot of this moment is what the store pays out.
  G::userData->IapData.CurrentOfferPurchase = {
      .OfferId = piggy->OfferId,
      .ProductId = tier.ProductId,
      .Items = {{.Type = CurrencyType::Gems, .Count = pot, .ID = 0}},
      .Tier = tier.TierIdx,
  };
  // Comes after the record is written, so the purchase finds the pot's content in the save however
  // soon it completes.
  return G::commerceService->TryPurchase({target, CurrencyOperationContext::Iap(tier.ProductId)},
                                         IapSourceReason::Piggy());
}

// The store's product id is shortened before the comparison, as tiers hold the short form. A
// second order is refused while an earlier piggy order is still to come, since both would pay out
// the same pot.
bool PiggyService::MayPotBeHad(std::string_view productId, const std::vector<Purchase>& awaited) const {
  std::shared_ptr<const PiggyOfferData> piggy;
  PiggyOfferTierData tier;
  return GetPiggyAndTier(piggy, tier) && ShopData::ShortId(productId) == tier.ProductId &&
         GetCurrentGems() >= tier.MinGems && SoldOnce::NoneYetToCome(awaited, IapSourceReason::PIGGY);
}

// The pot goes on filling while its order awaits a parent's approval, and the order pays the pot as it stands when it
// comes, as one whose record is lost does: paid as it was asked for, the gems won meanwhile would go with the pot.
void PiggyService::KeepTheOrderWithThePot() const {
  for (Purchase& record : G::userData->IapData.Purchases) {
    // Replaces the whole item list, so repeated calls leave a single line of gems and never add
    // up.
    if (record.Source == IapSourceReason::PIGGY) record.Items = {{CurrencyType::Gems, PotAnOrderPays(), 0}};
  }
}

// The pot was bought once it held its tier's minimum: a backup or another device's save put back under its order may
// hold the pot as it stood before, fresh or short of it.
int64_t PiggyService::PotAnOrderPays() const {
  std::shared_ptr<const PiggyOfferData> piggy;
  PiggyOfferTierData tier;
  const int64_t pot = GetCurrentGems();
  // With a minimum of 50, a restored pot of 10 pays 50 and one of 70 pays 70. When no tier can be
  // found, the pot pays just what it holds.
  return GetPiggyAndTier(piggy, tier) ? std::max(pot, tier.MinGems) : pot;
}

// The fixed tiers follow the purchase count, so the purchase has to be counted before this runs;
// otherwise the next pot would stay on the tier just bought.
void PiggyService::OnPurchaseHandled(const std::string& reasonSource) {
  if (reasonSource != IapSourceReason::PIGGY || !cachedPiggy) return;
  G::rawOfferDataProvider->RemoveCachedExpireTime(cachedPiggy->OfferId);
  CheckEnableDynamicPiggy(false);
  RefreshCurrPiggyOfferTierIndex();
  std::shared_ptr<const PiggyOfferData> piggy;
  PiggyOfferTierData tier;
  int64_t starting = 0;
  if (GetPiggyAndTier(piggy, tier)) {
    Cache().GemsInPiggy = 0;
    starting = tier.startingGems;
  }
  // Set to the new pot's start, so that no later comparison begins from the amount that was sold.
  cachedPreviousValue = starting;
  SetCurrentGems(starting, false);
}

void PiggyService::RefreshLobbyBadge() {
  if (G::lobbyUI) Detach(G::lobbyUI->SetUpPiggyBadge());
}

void PiggyService::DEBUGExpirePiggy() {
  if (cachedPiggy) {
    // Only a pot whose collect timer was started has an entry here; for any other the loop changes
    // nothing. The cache holds the time in Unix seconds.
    for (OfferCacheData& entry : Cache().CacheData) {
      if (entry.OfferId != cachedPiggy->OfferId) continue;
      entry.ExpireTime = Now().AddSeconds(kDebugExpireInSeconds).UnixSeconds();
      break;
    }
  }
  RefreshLobbyBadge();
}

Task<> PiggyService::DEBUGReappearPiggy(int debugTargetSegment) {
  if (!cachedPiggy || !IsPiggyExpired(*cachedPiggy)) co_return;
  std::shared_ptr<const PiggyOfferData> piggy;
  PiggyOfferTierData tier;
  if (GetPiggyAndTier(piggy, tier)) {
    for (OfferCacheData& entry : Cache().CacheData) {
      if (entry.OfferId != piggy->OfferId) continue;
      // Sets the expiry so that the reappear timeout runs out one second from now, which the
      // two-second wait below then passes. With a timeout of one hour, the pot looks as if it
      // ended 59 minutes and 59 seconds ago.
      entry.ExpireTime = (Now() - tier.ReappearTimeout + Seconds(1)).UnixSeconds();
      break;
    }
  }
  co_await Delay(kDebugReappearWaitSeconds);
  // The piggy may be gone after the wait, as Reset can run meanwhile; StartNewPot checks for it
  // again.
  StartNewPot(debugTargetSegment);
  RefreshLobbyBadge();
}
