/*
 * Decides whether something that sells once can be had now, and words the notice when it cannot.
 * MayBeHad resolves the request to one owner, asks that owner's service with a list of orders
 * still to come, and then checks the goods for managers. WhatHoldsItBack repeats that question
 * with different order lists, and the first one that fails gives the reason. Nothing is stored
 * here: the answers come from the services reached through G, which must exist before a call.
 */
#include "commerce/store/sold_once.h"

#include "app/g.h"
#include "app/game_support.h"
#include "commerce/shop/shop_data.h"
#include "commerce/store/iap_handler.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/iap_data.h"
#include "engine/core/task.h"
#include "events/spa_pass/spa_pass_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/special_offer_service.h"
#include "ui/alerts/alert_service.h"
#include "ui/alerts/alert_type.h"

namespace SoldOnce {

namespace {

constexpr float kNoticeSeconds = 3;

enum class Owner { Pass, Piggy, Chain, Sale, Offer };

// The owner is the one whose product or offer it is, however it is asked for: the shop's banner, a window of the
// owner's own or the shop's road asked for the product alone find the same owner.
Owner OwnerOf(const Wanted& wanted) {
  // Owners are compared by short id, so either form of the store's id finds the same owner.
  const std::string shortId = wanted.productId.empty() ? "" : ShopData::ShortId(wanted.productId);
  // The empty check keeps a request without a product from matching a tier whose ProductId is
  // empty too.
  const auto sells = [&](const std::string& productId) { return !shortId.empty() && productId == shortId; };
  const auto isOf = [&](int64_t offerId) { return wanted.offerId != 0 && wanted.offerId == offerId; };
  if (sells(G::spaPassService->GetSpaPassPremiumProductId())) return Owner::Pass;

  if (const auto piggy = G::piggyService->GetPiggyData()) {
    // Any tier of the piggy bank counts, not just the current one; whether that pot can be had is
    // left to MayPotBeHad.
    if (isOf(piggy->OfferId) || std::ranges::any_of(piggy->Tiers, sells, &PiggyOfferTierData::ProductId))
      return Owner::Piggy;
  }
  ChainedOfferData chain;
  // The chain is read only after the call returned true and filled it.
  if (G::ChainedOfferManager->GetChainedOfferData(chain) &&
      (isOf(chain.OfferId) || std::ranges::any_of(chain.Tiers, sells, &OfferTierData::ProductId)))
    return Owner::Chain;
  if (!shortId.empty() && G::liveEventManager->GetScheduledOfferData(shortId).offer) return Owner::Sale;
  // Whatever no earlier test claims lands here, even a request with no product and offer 0.
  return Owner::Offer;
}

bool OwnerSells(const Wanted& wanted, const std::vector<Purchase>& awaited) {
  switch (OwnerOf(wanted)) {
    case Owner::Pass: return G::spaPassService->MayPassBeHad(awaited);
    case Owner::Piggy: return G::piggyService->MayPotBeHad(wanted.productId, awaited);
    case Owner::Chain: return G::ChainedOfferManager->MayStepBeHad(wanted.productId, awaited);
    case Owner::Sale: return G::liveEventManager->MaySaleBeHad(wanted.productId, awaited);
    case Owner::Offer: return G::specialOfferService->MayOfferBeHad(wanted.offerId, awaited);
  }
  // Reached only by a value outside the enumerators, which is then held back.
  return false;
}

}  // namespace

bool MayBeHad(const Wanted& wanted, const std::vector<Purchase>& awaited) {
  return OwnerSells(wanted, awaited) && SpecialOfferService::MayManagersBeHad(wanted.goods, awaited);
}

HeldBack WhatHoldsItBack(const Wanted& wanted) {
  const IAPHandler& store = *G::gameSupport->iapHandler;
  // The order of these checks is the order of precedence: an owned product returns Owned before
  // any order list is read, so moving a line changes what the player is told.
  if (!MayBeHad(wanted, {})) return HeldBack::Owned;
  if (!MayBeHad(wanted, store.Awaited(true))) return HeldBack::AwaitingApproval;
  if (!MayBeHad(wanted, store.Awaited())) return HeldBack::ComingNextStart;
  if (!MayBeHad(wanted, store.AwaitedOrAskedFor())) return HeldBack::AskedOfTheStore;
  return HeldBack::Nothing;
}

// Owned, AskedOfTheStore and Nothing share the default text, so ask only once something is held
// back.
const char* NoticeOf(HeldBack held) {
  switch (held) {
    case HeldBack::AwaitingApproval: return "FloatingText_Purchase_Postponed";
    case HeldBack::ComingNextStart: return "FloatingText_Purchase_Later";
    default: return "FloatingText_Purchase_Failed";
  }
}

void Tell(HeldBack held) {
  Detach(G::alertService->ShowGameAlert(Zoq::Copy()->GetCopy(NoticeOf(held)), AlertType::Normal, kNoticeSeconds));
}

// An empty list gives true.
bool NoneYetToCome(const std::vector<Purchase>& awaited, std::string_view source) {
  return std::ranges::none_of(awaited, [&](const Purchase& record) { return record.Source == source; });
}

}  // namespace SoldOnce
