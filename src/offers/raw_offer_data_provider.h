// The catalogue of offers: reads the configuration's offer list, keeps each offer's personal end in the save, and
// hands the regular, piggy-bank and chained offers to the offer services.
#pragma once

#include <set>

#include "engine/core/date_time.h"
#include "engine/core/task.h"

struct Offer;

struct GetOffersResponse {
  std::vector<std::shared_ptr<Offer>> Offers;
};

class RawOfferDataProvider {
 public:
  static constexpr int32_t MinutesMinimizedForRefresh = 10;
  static constexpr TimeSpan MinOfferShowTime{30 * TimeSpan::kTicksPerSecond};

  // Reloads the list and hands it over. It waits for nothing, so two refreshes never interleave.
  Task<> RefreshOccasionData();
  void DoTick(float dtSec);
  void OnAppResume();

  const std::vector<std::shared_ptr<Offer>>& Offers() const { return offers; }
  std::shared_ptr<Offer> Piggy() const { return piggy; }
  void SetPiggy(std::shared_ptr<Offer> offer) { piggy = std::move(offer); }
  std::shared_ptr<Offer> ChainedOffer() const { return chainedOffer; }
  void SetChainedOffer(std::shared_ptr<Offer> offer) { chainedOffer = std::move(offer); }

  // The saved personal end of an offer; false, and the zero date, when none is saved.
  bool GetCachedExpireTime(int64_t offerId, DateTime& expireTime) const;
  // The personal end, else the fallback, else the zero date.
  DateTime GetExpireTime(int64_t offerId, std::optional<DateTime> fallback = std::nullopt) const;
  // Starts an offer's personal time. Callers check first that none is saved.
  void ObserveOffer(int64_t offerId, DateTime validUntil, TimeSpan duration);
  bool RemoveCachedExpireTime(int64_t offerId);
  void Resort(std::vector<std::shared_ptr<Offer>>& list) const;
  void ResortSelf() { Resort(offers); }
  void RecalculateAutoRefreshTime();
  void CleanUpUnusedCachedExpireTimes();
  std::optional<GetOffersResponse> LoadUnparsedDataFromServer();

  // An offer that the last refresh left out as unreadable keeps its saved counts and timer for a mended list.
  bool IsHeldBack(int64_t offerId) const { return heldBack.contains(offerId); }
  DateTime NextAutoRefreshTime() const { return nextAutoRefreshTime; }

 private:
  DateTime nextAutoRefreshTime = DateTime::Max();
  std::vector<std::shared_ptr<Offer>> offers;
  std::shared_ptr<Offer> piggy;
  std::shared_ptr<Offer> chainedOffer;
  std::set<int64_t> heldBack;
  float dtBuff = 0;
};
