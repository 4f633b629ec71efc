#include "offers/chained_offer/chained_offer_manager.h"

#include "app/g.h"
#include "app/network_service.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_data.h"
#include "commerce/store/commerce_service.h"
#include "commerce/store/iap_source_reason.h"
#include "commerce/store/purchase_handler.h"
#include "commerce/store/sold_once.h"
#include "data/save/iap_data.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "framework/time_manager.h"
#include "meta/saga/saga_map_service.h"
#include "offers/chained_offer/chained_offer_badge.h"
#include "offers/config/offer.h"
#include "offers/offer_handler.h"
#include "offers/raw_offer_data_provider.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/popups/no_internet_reason.h"

namespace {

void RefreshBadge() {
  if (G::lobbyUI && G::lobbyUI->chainedOfferBadge) G::lobbyUI->chainedOfferBadge->Setup();
}

DateTime Now() { return G::time->NowDateTime(); }

}  // namespace

ChainedOfferUserData& ChainedOfferManager::chainedOfferUserData() const { return G::userData->chainedOfferUserData; }

// The record is looked up at every use, so a loaded save is read from its first frame on.
void ChainedOfferManager::Init() { dtBuffer = 0; }

void ChainedOfferManager::OnPlayerDataLoaded() { RefreshBadge(); }

void ChainedOfferManager::OnOccasionDataRefreshed(const std::vector<std::shared_ptr<Offer>>& offers,
                                                  std::shared_ptr<Offer> piggy, std::shared_ptr<Offer> chainedOffer) {
  if (!chainedOffer) return;
  const auto extra = FromJson<ChainedOfferExtraData>(chainedOffer->ExtraData).value_or(ChainedOfferExtraData());
  auto data = std::make_shared<ChainedOfferData>();
  data->ExpireTime = chainedOffer->ValidUntil.value_or(DateTime());
  data->Tiers = GetTiers(*chainedOffer);
  data->OfferId = chainedOffer->Id;
  data->LevelUnlock = chainedOffer->unlockLevel;
  data->SubLevelUnlock = extra.SubLevelUnlock;
  data->RecurrenceValue = extra.RecurrenceValue;
  data->ConversionTier = extra.ConversionTier;
  data->ConversionRecurrencePeriod = extra.ConversionRecurrencePeriod;
  data->Duration = chainedOffer->durationSecond < 1
                       ? TimeSpan()
                       : TimeSpan::FromSeconds(static_cast<double>(chainedOffer->durationSecond));
  cachedData = std::move(data);
  EndIfPastLastTier();
  CheckForReappear();
}

std::vector<OfferTierData> ChainedOfferManager::GetTiers(const Offer& offer) {
  std::vector<OfferTierData> tiers;
  for (const OfferTier& tier : offer.Tiers) {
    tiers.push_back({.Containers = {{.Items = PlayerCurrency::BatchConvert(tier.Items)}}, .ProductId = tier.ProductId});
  }
  return tiers;
}

bool ChainedOfferManager::IsUnlocked() const {
  if (cachedData->LevelUnlock < 1) return true;
  const SagaMapService& saga = *G::sagaMapService;
  return saga.GetMaxTotalUnlockedLevel() >= cachedData->LevelUnlock &&
         saga.ConvertToLevelInfoData(cachedData->LevelUnlock - 1).SubLevel >= cachedData->SubLevelUnlock;
}

void ChainedOfferManager::CheckForReappear() {
  if (checkForReappearedThisSession || !cachedData) return;
  if (!IsUnlocked()) return;
  checkForReappearedThisSession = true;
  ChainedOfferUserData& saved = chainedOfferUserData();
  DateTime cached;
  if (!saved.isEnded && saved.recurrenceCount > 0 &&
      !G::rawOfferDataProvider->GetCachedExpireTime(cachedData->OfferId, cached)) {
    // An appearance that runs, yet whose end the offers' record no longer holds, as when that record was damaged, goes
    // on from its step with a new end: starting it again would offer a free step already taken.
    G::rawOfferDataProvider->ObserveOffer(cachedData->OfferId, cachedData->ExpireTime, cachedData->Duration);
    return;
  }
  if (saved.recurrenceCount >= cachedData->RecurrenceValue) return;
  if (IsExpired()) EndOffer();
  if (!TryRestartTimer()) return;

  saved.isEnded = false;
  ++saved.recurrenceCount;
  saved.currTierIdx = saved.recurrenceCount > cachedData->ConversionRecurrencePeriod ? cachedData->ConversionTier : 0;
  saved.lastTriggeredTime = 0;
  EndIfPastLastTier();
  RefreshBadge();
}

bool ChainedOfferManager::TryRestartTimer() {
  if (!cachedData) return false;
  DateTime cached;
  if (G::rawOfferDataProvider->GetCachedExpireTime(cachedData->OfferId, cached)) return false;
  G::rawOfferDataProvider->ObserveOffer(cachedData->OfferId, cachedData->ExpireTime, cachedData->Duration);
  return true;
}

void ChainedOfferManager::ForceStartTimer() {
  if (!cachedData) return;
  G::rawOfferDataProvider->ObserveOffer(cachedData->OfferId, cachedData->ExpireTime, cachedData->Duration);
  ChainedOfferUserData& saved = chainedOfferUserData();
  saved.lastTriggeredTime = WallClock::Now().ToLocal().ticks;
  saved.isEnded = false;
  saved.currTierIdx = cachedData->ConversionTier;
  RefreshBadge();
}

void ChainedOfferManager::EndOffer() {
  if (cachedData) G::rawOfferDataProvider->RemoveCachedExpireTime(cachedData->OfferId);
  chainedOfferUserData().isEnded = true;
  RefreshBadge();
}

DateTime ChainedOfferManager::GetChainedOfferExpireTime(const ChainedOfferData& data) const {
  DateTime cached;
  return G::rawOfferDataProvider->GetCachedExpireTime(data.OfferId, cached) ? cached : DateTime::Max();
}

bool ChainedOfferManager::IsExpired() const {
  if (!cachedData) return true;
  const DateTime expire = GetChainedOfferExpireTime(*cachedData);
  return expire == DateTime::Max() || expire < Now();
}

TimeSpan ChainedOfferManager::GetTimeRemaining() const {
  if (!cachedData) return {};
  return GetChainedOfferExpireTime(*cachedData) - Now();
}

void ChainedOfferManager::DoUpdate(float dtSec) {
  if (!cachedData || chainedOfferUserData().isEnded) return;
  dtBuffer += dtSec;
  if (dtBuffer < 1) return;
  dtBuffer -= 1;
  if (IsExpired()) EndOffer();
}

void ChainedOfferManager::IncrementTier() {
  ChainedOfferUserData& saved = chainedOfferUserData();
  ++saved.currTierIdx;
  if (cachedData && saved.currTierIdx >= std::ssize(cachedData->Tiers) && !saved.isEnded) EndOffer();
}

// A shorter list from the server, or a conversion tier beyond it, leaves nothing to take.
void ChainedOfferManager::EndIfPastLastTier() {
  if (cachedData && !chainedOfferUserData().isEnded && !CurrentTier()) EndOffer();
}

const OfferTierData* ChainedOfferManager::CurrentTier() const {
  if (!cachedData) return nullptr;
  const int index = chainedOfferUserData().currTierIdx;
  return index >= 0 && index < std::ssize(cachedData->Tiers) ? &cachedData->Tiers[index] : nullptr;
}

bool ChainedOfferManager::GetDataAndTier(ChainedOfferData& data, std::optional<OfferTierData>& tier) const {
  tier.reset();
  if (!cachedData) return false;
  data = *cachedData;
  if (const OfferTierData* current = CurrentTier()) tier = *current;
  return true;
}

int ChainedOfferManager::PaidStep(const Purchase& record) const {
  if (!cachedData) return -1;
  const std::vector<OfferTierData>& steps = cachedData->Tiers;
  const std::string product = ShopData::ShortId(record.ProductId);
  // The record names the step asked for, which another step of the same product does not stand for; a record of an
  // earlier version, which names no offer, is known by its product.
  if (record.OfferId == cachedData->OfferId && record.Tier >= 0 && record.Tier < std::ssize(steps) &&
      steps[record.Tier].ProductId == product)
    return record.Tier;
  const auto step = std::ranges::find(steps, product, &OfferTierData::ProductId);
  return step != steps.end() ? static_cast<int>(step - steps.begin()) : -1;
}

void ChainedOfferManager::OnPurchaseHandled(const std::string& reasonSource) {
  if (reasonSource != IapSourceReason::CHAINED_OFFER) return;
  const std::optional<Purchase>& order = G::purchaseHandler->OrderBeingHandled();
  const int paid = order ? PaidStep(*order) : -1;
  TieredOfferViewData view;
  if (cachedData && G::offerHandler->GetTieredOfferViewData(*cachedData, view)) {
    // The window shows the step that the order paid, whose goods it lets fly to their counters: a save that another
    // device's cloud save or a backup put in place stands at a step of its own, and named the last step bought there.
    const int bought = paid >= 0 ? paid : chainedOfferUserData().lastPurchasedTierIdx;
    const auto entry = std::ranges::find(view.Tiers, bought, &TieredOfferEntryData::TierIndex);
    if (entry != view.Tiers.end()) Detach(G::uiRoot->ShowChainedOfferPurchasePopup(entry->Currencies));
  }
  // The chain moves on from the step that the order paid. One that awaited a parent's approval may come once that
  // run of the chain is over and the next stands at another step, which it does not take.
  if (paid >= 0 && CurrentTier() && chainedOfferUserData().currTierIdx == paid) IncrementTier();
}

bool ChainedOfferManager::TryPurchase() {
  if (!G::networkService->HasConnection() || !G::internetAvailable) {
    F::OpenNoInternet(NoInternetReason::NoInternet, "", {}, "TryPurchase");
    return false;
  }
  // Only the tier on offer now can be bought, and only while the chain runs.
  EndIfPastLastTier();
  const OfferTierData* tier = IsChainedOfferActive() ? CurrentTier() : nullptr;
  if (!tier) return false;

  const CommerceActionContext action{
      .Target = G::commerceService->GetCommerceTarget(tier->ProductId).value_or(CommerceTarget::None()),
      .Context = CurrencyOperationContext::Iap(tier->ProductId)};
  CurrentOfferPurchase pending{
      .OfferId = cachedData->OfferId, .ProductId = tier->ProductId, .Tier = chainedOfferUserData().currTierIdx};
  for (const PlayerCurrency& item : tier->FirstItems()) pending.Items.push_back({item.type, item.count, item.id});
  G::userData->IapData.CurrentOfferPurchase = std::move(pending);
  return G::commerceService->TryPurchase(action, IapSourceReason::ChainedOffer());
}

bool ChainedOfferManager::MayStepBeHad(std::string_view productId, const std::vector<Purchase>& awaited) const {
  const OfferTierData* step = IsChainedOfferActive() ? CurrentTier() : nullptr;
  const std::string asked = productId.empty() ? "" : ShopData::ShortId(productId);
  if (!step || step->ProductId != asked) return false;
  // An order moves the chain on only from the step that it paid: one yet to come pays for the step on offer where it
  // is of that step's product, and for no free step, as those of a run before that the next run's free steps lead to.
  return asked.empty() || std::ranges::none_of(awaited, [&](const Purchase& record) {
           return ShopData::ShortId(record.ProductId) == asked;
         });
}

bool ChainedOfferManager::TryClaimFreeTier(std::vector<PlayerCurrency>& rewards) {
  rewards.clear();
  EndIfPastLastTier();
  // A saved index past the tiers, a tier sold in the store, or a chain that no longer runs gives nothing.
  const OfferTierData* tier = IsChainedOfferActive() ? CurrentTier() : nullptr;
  if (!tier || !tier->ProductId.empty()) return false;
  // A claim asks as a purchase does, though no order pays for a free step.
  if (const auto held = SoldOnce::WhatHoldsItBack({.offerId = cachedData->OfferId, .goods = tier->FirstItems()});
      held != SoldOnce::HeldBack::Nothing) {
    SoldOnce::Tell(held);
    return false;
  }
  rewards = tier->FirstItems();
  // The step's goods and the move to the next step reach the disk in one save, or a kill could pay the step and
  // leave it on offer.
  const SaveBatch batch;
  if (!G::playerCurrencyService->TryDeposit(tier->Containers.front(), CurrencyOperationContext::ChainedOfferFreeTier()))
    return false;
  IncrementTier();
  return true;
}

bool ChainedOfferManager::IsChainedOfferActive() const {
  if (!cachedData || chainedOfferUserData().isEnded) return false;
  return IsUnlocked() && !IsExpired();
}

bool ChainedOfferManager::GetChainedOfferData(ChainedOfferData& data) const {
  if (!cachedData) return false;
  data = *cachedData;
  return true;
}

bool ChainedOfferManager::ShouldShowPopup() const {
  if (!IsChainedOfferActive()) return false;
  const DateTime today = WallClock::Now().ToLocal().Date();
  return DateTime{chainedOfferUserData().lastTriggeredTime}.Date() != today;
}

void ChainedOfferManager::SetLastTriggeredPopupTime() {
  chainedOfferUserData().lastTriggeredTime = WallClock::Now().ToLocal().ticks;
}
