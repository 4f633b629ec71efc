// The chained offer: tiers taken strictly one after another, free or from the store, for a limited time once
// started, and appearing again in later runs of the game a bounded number of times.
#pragma once

#include "engine/core/task.h"
#include "offers/special_offer_data.h"

struct ChainedOfferUserData;
struct Purchase;

struct ChainedOfferData : SpecialOfferData {
  int32_t LevelUnlock = 0;  // From 1.
  int32_t SubLevelUnlock = 0;
  int32_t RecurrenceValue = 0;             // How many appearances in all.
  int32_t ConversionTier = 0;              // Where later appearances start...
  int32_t ConversionRecurrencePeriod = 0;  // ...once this many have been.
};

struct ChainedOfferExtraData {
  int32_t SubLevelUnlock = 0;
  int32_t RecurrenceValue = 0;
  int32_t ConversionTier = 0;
  int32_t ConversionRecurrencePeriod = 0;
  FIELDS(SubLevelUnlock, RecurrenceValue, ConversionTier, ConversionRecurrencePeriod)
};

class ChainedOfferManager {
 public:
  void Init();
  void OnPlayerDataLoaded();
  void DoUpdate(float dtSec);
  void OnOccasionDataRefreshed(const std::vector<std::shared_ptr<Offer>>& offers, std::shared_ptr<Offer> piggy,
                               std::shared_ptr<Offer> chainedOffer);
  // Starts an appearance once in each run of the game, when the offer is unlocked and has appearances left.
  void CheckForReappear();
  bool TryRestartTimer();
  void ForceStartTimer();
  void EndOffer();
  bool IsExpired() const;
  void IncrementTier();
  static std::vector<OfferTierData> GetTiers(const Offer& offer);
  // Shows the step that the order being handled paid and moves the chain on from it
  // (PurchaseHandler::OrderBeingHandled).
  void OnPurchaseHandled(const std::string& reasonSource);
  bool TryPurchase();
  // A step sells once, and the chain moves on only once its order is delivered, from the step that it paid: the step
  // on offer may be had, by its product (none for a free step), while the chain runs and, for a paid step, no order of
  // its product is yet to come (IAPHandler::Awaited), which pays for that step.
  bool MayStepBeHad(std::string_view productId, const std::vector<Purchase>& awaited) const;
  bool TryClaimFreeTier(std::vector<PlayerCurrency>& rewards);
  // False without an offer; the tier is null when the current one is not in the list.
  bool GetDataAndTier(ChainedOfferData& data, std::optional<OfferTierData>& tier) const;
  bool IsChainedOfferActive() const;
  DateTime GetChainedOfferExpireTime(const ChainedOfferData& data) const;
  TimeSpan GetTimeRemaining() const;
  bool GetChainedOfferData(ChainedOfferData& data) const;
  bool ShouldShowPopup() const;
  void SetLastTriggeredPopupTime();

  ChainedOfferUserData& chainedOfferUserData() const;

 private:
  bool IsUnlocked() const;
  void EndIfPastLastTier();
  // The step that an order of the chain paid, as its record names it; -1 where the record names none of the steps.
  int PaidStep(const Purchase& record) const;
  // The current tier, when the saved index names one of the offer's tiers.
  const OfferTierData* CurrentTier() const;

  std::shared_ptr<ChainedOfferData> cachedData;
  bool checkForReappearedThisSession = false;
  float dtBuffer = 0;
};
