// The event's offer: a first pair of products for a while, then after a cooldown a second pair that depends on what
// was bought, then nothing until the next event. Its times are ticks of the server-corrected clock.
#include "app/g.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/time_manager.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr double kDebugWindowSeconds = 60;
constexpr double kDebugCooldownSeconds = 30;
constexpr const char* kDebugProducts[] = {"debugOffer1", "debugOffer2"};

// The three tiers on sale must stay contiguous, because activity is tested as a range from
// kFirstPair to kWithoutPurchase.
enum OfferTier : int32_t { kNotStarted = 0, kFirstPair = 1, kAfterPurchase = 2, kWithoutPurchase = 3, kEnded = 4 };

DateTime Now() { return G::time->NowDateTime(); }

bool Bought(const std::vector<std::string>& purchased, const std::string& productId) {
  return std::ranges::find(purchased, productId) != purchased.end();
}

// Gives nothing when the service is absent or reports no active offer, so callers test one
// optional for both.
std::optional<SpecialOfferData> ActiveCatalogueOffer() {
  SpecialOfferData offer;
  if (!G::specialOfferService || !G::specialOfferService->GetActiveOfferByOfferType(OccasionType::TlsOffer, offer)) {
    return std::nullopt;
  }
  return offer;
}

}  // namespace

// A theme that merely contains kOfferTheme is enough, and there is no early exit, so the last
// match in the configuration wins. Resetting first keeps a definition from an older configuration
// from surviving.
void TimeLimitedSpaManager::FindOfferDefinition() {
  tlsIapOffer.reset();
  for (const auto& offer : G::gameConfig->offerConfig.offers) {
    const auto extra = FromJson<OfferExtraData>(offer.ExtraData);
    if (extra && !extra->Theme.empty() && extra->Theme.find(kOfferTheme) != std::string::npos) tlsIapOffer = offer;
  }
}

// Moves the offer on by at most one step per call: not started to the first pair, or first pair to
// one of the follow-ups. Later tiers match neither branch, so calling it again leaves them alone.
void TimeLimitedSpaManager::CheckTlsOffer() {
  TimeLimitedSpaOfferData& offer = OfferData();
  const bool debug = offer.debugShortTime;
  // The debug flag skips these gates, which is why the duration below still tests tlsIapOffer
  // before reading it.
  if (!debug && (!timeLimitedSpaExists || Data().currentLevel < Config().offerUnlockLevel || !tlsIapOffer)) return;
  const DateTime now = Now();
  const DateTime eventEnd = DateTime::FromUnixSeconds(Data().endTime);
  if (offer.tier == kNotStarted) {
    offer.tier = kFirstPair;
    offer.startTime = now.ticks;
    const DateTime planned = now.AddSeconds(debug ? kDebugWindowSeconds
                                                  : static_cast<double>(tlsIapOffer ? tlsIapOffer->durationSecond : 0));
    // The first pair never outlives the event. With two hours planned and one hour of event left,
    // it expires after one hour.
    offer.expireTime = (debug ? planned : std::min(planned, eventEnd)).ticks;
    ResurfaceTlsOffer();
  } else if (offer.tier == kFirstPair && (now.ticks >= offer.expireTime || CurrentOfferSoldOut())) {
    // The cooldown counts from the planned end of the first pair, even when it sold out sooner.
    const DateTime next = DateTime{offer.expireTime}.AddSeconds(
        debug ? kDebugCooldownSeconds : static_cast<double>(Config().offerCooldownInSec));
    offer.startTime = next.ticks;
    // Reads what was bought during the first pair, so purchasedIap has to survive the change of
    // tier; GetOfferType needs it too.
    offer.tier = offer.purchasedIap.empty() ? kWithoutPurchase : kAfterPurchase;
    offer.expireTime = (debug ? next.AddSeconds(kDebugWindowSeconds) : eventEnd).ticks;
    // Sold-out marks belong to the current pair. Left in place, two of them would make the
    // follow-up count as sold out from its start.
    offer.soldOutIap.clear();
  }
}

// Between expiry of one pair and startTime of the next neither branch runs, which is the cooldown.
void TimeLimitedSpaManager::DoUpdateTlsOffer() {
  if (!timeLimitedSpaExists || !Data().isActive || OfferData().tier == kNotStarted) return;
  const int64_t now = Now().ticks;
  if (now >= OfferData().expireTime) {
    // Clearing the flag lets the next ResurfaceTlsOffer refresh the badges again.
    offerWaitingToResurface = false;
    CheckTlsOffer();
  } else if (now >= OfferData().startTime) {
    ResurfaceTlsOffer();
  }
}

void TimeLimitedSpaManager::ResurfaceTlsOffer() {
  // The tick calls this throughout a pair's window, and the exchange lets just the first call
  // through to the lobby.
  if (std::exchange(offerWaitingToResurface, true)) return;
  if (G::lobbyUI) G::lobbyUI->SetOfferBadgeViews();
}

// The start is inclusive and the expiry exclusive. During the cooldown the tier is already the
// follow-up's, so the test of startTime is what keeps it off sale.
bool TimeLimitedSpaManager::IsTlsOfferActive() const {
  const TimeLimitedSpaOfferData& offer = OfferData();
  const int64_t now = Now().ticks;
  return timeLimitedSpaExists && offer.tier >= kFirstPair && offer.tier <= kWithoutPurchase && now >= offer.startTime &&
         now < offer.expireTime && !CurrentOfferSoldOut();
}

bool TimeLimitedSpaManager::CurrentOfferSoldOut() const { return OfferData().soldOutIap.size() > 1; }

bool TimeLimitedSpaManager::IsOfferSoldOut(const std::string& productId) const {
  return Bought(OfferData().soldOutIap, productId);
}

// Gives the two product ids of a tier, or an empty list without an active catalogue offer or for a
// tier not on sale. An index past the catalogue's end yields an empty string, so the list still
// has two entries.
std::vector<std::string> TimeLimitedSpaManager::GetOfferType(int tier) const {
  const auto catalogue = ActiveCatalogueOffer();
  if (!catalogue || tier < kFirstPair || tier > kWithoutPurchase) return {};
  const auto product = [&](size_t index) {
    return index < catalogue->Tiers.size() ? catalogue->Tiers[index].ProductId : std::string();
  };
  if (tier == kFirstPair) return {product(0), product(1)};
  if (tier == kWithoutPurchase) return {product(3), product(4)};
  const auto& purchased = OfferData().purchasedIap;
  const bool debug = OfferData().debugShortTime;
  // Debug purchases are recorded under their own ids, so they are compared with those instead of
  // the catalogue's.
  const bool first = Bought(purchased, debug ? kDebugProducts[0] : product(0));
  const bool second = Bought(purchased, debug ? kDebugProducts[1] : product(1));
  // The follow-up offers again what was bought, the second product when both were.
  return {first && !second ? product(0) : product(1), product(2)};
}

// Index 0 is also the answer for an unknown product or a missing offer, so it does not prove a
// match.
int TimeLimitedSpaManager::GetOfferTierIndexByProductId(const std::string& productId) const {
  const auto catalogue = ActiveCatalogueOffer();
  if (!catalogue) return 0;
  for (size_t i = 0; i < catalogue->Tiers.size(); ++i) {
    if (catalogue->Tiers[i].ProductId == productId) return static_cast<int>(i);
  }
  return 0;
}

// One list remembers purchases across tiers, the other counts towards the current pair. The second
// purchase of the first pair moves the tier on at once, without waiting for the tick.
void TimeLimitedSpaManager::OnOfferPurchased(const std::string& productId) {
  OfferData().purchasedIap.push_back(productId);
  OfferData().soldOutIap.push_back(productId);
  if (CurrentOfferSoldOut()) CheckTlsOffer();
}

// No branch of CheckTlsOffer leaves kEnded; ResetTlsOfferData is what makes a new start possible.
void TimeLimitedSpaManager::EndTlsOffer() {
  OfferData().tier = kEnded;
  OfferData().startTime = OfferData().expireTime = 0;
}

void TimeLimitedSpaManager::ResetTlsOfferData() {
  TimeLimitedSpaOfferData& offer = OfferData();
  offer.tier = kNotStarted;
  offer.startTime = offer.expireTime = 0;
  offer.purchasedIap.clear();
  offer.soldOutIap.clear();
}

// The flag is set before CheckTlsOffer reads it, and the reset does not clear it. The first pair
// then runs from second 0 to 60, the cooldown to 90 and the follow-up to 150.
void TimeLimitedSpaManager::DEBUG_StartDebugTimer() {
  OfferData().debugShortTime = true;
  ResetTlsOfferData();
  CheckTlsOffer();
  if (G::lobbyUI) G::lobbyUI->SetOfferBadgeViews();
}
