/*
 * Turns the configured offers into the lists that the game shows, and refreshes them when the next
 * one runs out. RefreshOccasionData copies the offers, sets unreadable ones aside, sorts the rest
 * by kind and announces the result. The expiry times cached in the user's data run through all of
 * this: ObserveOffer starts one, sorting and the refresh time prefer it to the configured end, and
 * clean-up drops those whose offer is gone. DoTick and OnAppResume decide when to refresh again.
 */
#include "offers/raw_offer_data_provider.h"

#include <regex>

#include "app/g.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/time_manager.h"
#include "offers/config/offer.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"

namespace {

// The one form that the configuration writes, "9999-12-31T00:00:00.000Z", with an hour of one or two digits.
std::optional<DateTime> ParseValidUntil(const std::string& text) {
  static const std::regex kForm(R"(\d{4}-\d{2}-\d{2}T\d{1,2}:\d{2}:\d{2}\.\d{3}Z)");
  if (!std::regex_match(text, kForm)) return std::nullopt;
  // The match guarantees the positions: the hour starts at index 11, so a colon at 12 means one
  // digit. "T7:05" then becomes "T07:05" before it is parsed.
  const bool shortHour = text[12] == ':';
  return DateTime::Parse(shortHour ? text.substr(0, 11) + "0" + text.substr(11) : text);
}

bool IsJsonObject(std::string_view text) {
  const auto json = Json::Parse(text);
  return json && json->IsMap();
}

// The piggy bank reads a pot's least and most gems from its first two item lines.
constexpr size_t kPiggyTierItems = 2;

// Why an offer cannot be read, or nothing when it can. One bad offer must not cost the player every other offer.
std::optional<std::string> Fault(const Offer& offer) {
  // ParseValidUntil gives nothing for a malformed end, just as an offer without an end has
  // nothing. The text tells them apart, so a typing error does not turn into an offer without end.
  if (!offer.validUntilDate.empty() && !offer.ValidUntil) return fmt::format("its end \"{}\"", offer.validUntilDate);
  if (!IsJsonObject(offer.ExtraData)) return "its extra data";
  const auto type = FromJson<OccasionExtraData>(offer.ExtraData);
  if (!type) return "its kind";
  for (const OfferTier& tier : offer.Tiers) {
    // A tier may go without extra data, but what it has must be a JSON object.
    if (!tier.ExtraData.empty() && !IsJsonObject(tier.ExtraData)) return "the extra data of a tier";
    if (type->Type == OccasionType::PiggyBank && tier.Items.size() < kPiggyTierItems) return "a piggy tier's gems";
  }
  return std::nullopt;
}

DateTime Now() { return G::time->NowDateTime(); }

std::vector<OfferCacheData>& CacheData() { return G::userData->OfferCache.CacheData; }

}  // namespace

std::optional<GetOffersResponse> RawOfferDataProvider::LoadUnparsedDataFromServer() {
  GetOffersResponse response;
  for (Offer& offer : G::gameConfig->offerConfig.offers) {
    // Parsed on the configuration's own entry and then copied, so each refresh hands out new Offer
    // objects.
    offer.ValidUntil = offer.validUntilDate.empty() ? std::nullopt : ParseValidUntil(offer.validUntilDate);
    response.Offers.push_back(std::make_shared<Offer>(offer));
  }
  return response;
}

Task<> RawOfferDataProvider::RefreshOccasionData() {
  // Holds off DoTick until RecalculateAutoRefreshTime sets the next real time below.
  nextAutoRefreshTime = DateTime::Max();
  auto response = LoadUnparsedDataFromServer();
  if (!response) co_return;

  offers.clear();
  piggy = nullptr;
  chainedOffer = nullptr;
  heldBack.clear();
  G::specialOfferService->ClearStore();
  for (const std::shared_ptr<Offer>& offer : response->Offers) {
    if (const auto fault = Fault(*offer)) {
      Log::Warning("Offer {} is left out until the configuration mends {}", offer->Id, *fault);
      // Remembered so that CleanUpUnusedCachedExpireTimes spares its cached time. Once the
      // configuration is mended, the offer goes on with its old countdown instead of a new one.
      heldBack.insert(offer->Id);
      continue;
    }
    // Can be read without a check, because Fault has already turned away an offer whose kind does
    // not parse.
    const OccasionType type = FromJson<OccasionExtraData>(offer->ExtraData)->Type;
    if (type == OccasionType::PiggyBank) {
      // The first piggy bank in the configuration's order wins, and later ones are dropped. The
      // chained offer follows the same rule.
      if (!piggy) piggy = offer;
    } else if (type == OccasionType::ChainedOffer) {
      if (!chainedOffer) chainedOffer = offer;
    } else {
      offers.push_back(offer);
    }
  }
  ResortSelf();
  RecalculateAutoRefreshTime();
  CleanUpUnusedCachedExpireTimes();
  // Sent last, so that listeners find the lists sorted and the cached times already cleaned up.
  F::OnOccassionDataRefreshed(offers, piggy, chainedOffer);
}

void RawOfferDataProvider::DoTick(float dtSec) {
  dtBuff += dtSec;
  if (dtBuff < 1) return;
  // Takes off one second instead of resetting, so the remainder counts on: two frames of 0.6 give
  // 1.2, one check runs and 0.2 stays.
  dtBuff -= 1;
  if (offers.empty() && !piggy && !chainedOffer) return;
  if (Now() > nextAutoRefreshTime) Detach(RefreshOccasionData());
}

void RawOfferDataProvider::OnAppResume() {
  const int64_t away = G::time->NowUnixTimeStamp() - G::userData->lastPlayedTime;
  // The division drops the seconds. With a limit of 5, an absence of 359 seconds counts as 5
  // minutes and does not refresh, while 360 seconds does.
  if (away / 60 > MinutesMinimizedForRefresh) Detach(RefreshOccasionData());
}

// The result says whether an entry exists, not whether it has a time. An entry with an ExpireTime
// below 1 gives true with a default DateTime, and GetExpireTime then returns that instead of its
// fallback.
bool RawOfferDataProvider::GetCachedExpireTime(int64_t offerId, DateTime& expireTime) const {
  expireTime = DateTime();
  const auto& cache = CacheData();
  const auto found = std::ranges::find(cache, offerId, &OfferCacheData::OfferId);
  if (found == cache.end()) return false;
  if (found->ExpireTime >= 1) expireTime = DateTime::FromUnixSeconds(found->ExpireTime);
  return true;
}

DateTime RawOfferDataProvider::GetExpireTime(int64_t offerId, std::optional<DateTime> fallback) const {
  DateTime expireTime;
  if (GetCachedExpireTime(offerId, expireTime)) return expireTime;
  return fallback.value_or(DateTime());
}

void RawOfferDataProvider::ObserveOffer(int64_t offerId, DateTime validUntil, TimeSpan duration) {
  const DateTime now = Now();
  if (validUntil < now) return;
  // The offer runs for its duration but not past validUntil, except that the minimum show time has
  // the last word. With a duration of 60 minutes, an end in 20 and a minimum of 30, it expires in
  // 30 minutes, after its configured end.
  const DateTime expire = std::max(std::min(now + duration, validUntil), now + MinOfferShowTime);
  CacheData().push_back({offerId, expire.UnixSeconds()});
  // The new expiry may be earlier than the planned refresh.
  RecalculateAutoRefreshTime();
}

bool RawOfferDataProvider::RemoveCachedExpireTime(int64_t offerId) {
  return std::erase_if(CacheData(), [&](const OfferCacheData& entry) { return entry.OfferId == offerId; }) > 0;
}

// Soonest expiry first. The sort is stable, so offers that end in the same second keep the order
// they had.
void RawOfferDataProvider::Resort(std::vector<std::shared_ptr<Offer>>& list) const {
  std::ranges::stable_sort(list, std::less(), [this](const std::shared_ptr<Offer>& offer) {
    return GetExpireTime(offer->Id, offer->ValidUntil).UnixSeconds();
  });
}

void RawOfferDataProvider::RecalculateAutoRefreshTime() {
  const DateTime now = Now();
  std::optional<DateTime> regular;
  for (const std::shared_ptr<Offer>& offer : offers) {
    const DateTime expire = GetExpireTime(offer->Id, offer->ValidUntil);
    // Times already past are skipped. Otherwise the refresh time would lie behind the clock and
    // DoTick would refresh over and over.
    if (expire > now && (!regular || expire < *regular)) regular = expire;
  }
  // A special offer counts only if it ends in the future and before every regular one. With
  // regular offers ending at 500, the piggy at 400 and the chained offer at 300, the refresh is
  // set for 400.
  const auto passes = [&](const std::shared_ptr<Offer>& offer) {
    return offer && offer->ValidUntil && *offer->ValidUntil > now && (!regular || *offer->ValidUntil < *regular);
  };
  // The piggy's end is asked first, and wins even over an earlier end of the chained offer.
  if (passes(piggy)) {
    nextAutoRefreshTime = *piggy->ValidUntil;
  } else if (passes(chainedOffer)) {
    nextAutoRefreshTime = *chainedOffer->ValidUntil;
  } else {
    // With no end ahead, the time is the maximum and DoTick starts no refresh.
    nextAutoRefreshTime = regular.value_or(DateTime::Max());
  }
}

// Needs the new lists and heldBack to be complete. Run before they are filled, it would erase the
// countdowns of offers that still exist.
void RawOfferDataProvider::CleanUpUnusedCachedExpireTimes() {
  const auto isUsed = [&](int64_t id) {
    return (piggy && piggy->Id == id) || (chainedOffer && chainedOffer->Id == id) || heldBack.contains(id) ||
           std::ranges::count(offers, id, [](const std::shared_ptr<Offer>& offer) { return offer->Id; }) > 0;
  };
  std::erase_if(CacheData(), [&](const OfferCacheData& entry) { return !isUsed(entry.OfferId); });
}
