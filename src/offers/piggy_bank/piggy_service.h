// The piggy bank: a pot of gems that grows with every won level and is bought as a store product once it holds its
// tier's minimum. It keeps the pot and the tier in the save, starts the pot's collect timer, decides expiry, the one
// last chance after it and the reappearance of a new pot, and starts and settles the purchase.
#pragma once

#include <limits>

#include "engine/core/date_time.h"
#include "engine/core/task.h"

struct Offer;
struct Purchase;

// One tier of the piggy offer: one store product with its own amounts and timings.
struct PiggyOfferTierData {
  TimeSpan CollectDuration;  // Zero or less: the pot has no timer.
  int32_t Discount = 0;      // Percent.
  int64_t GemsPerVictory = 0;
  TimeSpan LastChanceDuration;
  int64_t startingGems = 0;
  int64_t MaxGems = 0;
  int64_t MinGems = 0;
  std::string ProductId;
  TimeSpan ReappearTimeout{std::numeric_limits<int64_t>::max()};  // The largest span means never.
  int32_t TierIdx = 0;                                            // Its place among the tiers.
  int32_t IconTierIdx = 0;
};

// The piggy offer, built anew at every refresh of the offer list.
struct PiggyOfferData {
  DateTime ExpireTime;  // The offer's own end; the zero date when it has none.
  int64_t OfferId = 0;
  std::vector<PiggyOfferTierData> Tiers;
};

// The pot as every piggy view shows it.
struct PiggyPot {
  int64_t CurrentGems = 0;
  int64_t MinGems = 0;
  int64_t MaxGems = 0;
  int32_t PiggyTier = 0;
  DateTime EndsAt;  // The pot's expiry.
  TimeSpan LastChanceDuration;
  bool isUnlimited = false;
  int32_t PiggyIconTierIdx = 0;
};

// The JSON of each tier's extra data. Keys are the field names; absent ones stay 0 and others are ignored.
struct PiggyOfferTierExtraData {
  int64_t CollectDuration = 0;  // Seconds, as are the other durations.
  int32_t Discount = 0;
  int64_t StartingGems = 0;
  int64_t GemsPerVictory = 0;
  int64_t LastChanceDuration = 0;
  int64_t ReappearTimeout = 0;  // 0 never reappears.
  int32_t tierIdx = 0;
  int32_t IconTierIdx = 0;
  FIELDS(CollectDuration, Discount, StartingGems, GemsPerVictory, LastChanceDuration, ReappearTimeout, tierIdx,
         IconTierIdx)
};

class PiggyService {
 public:
  // After an automatic opening, a won level arms the next one only after this long.
  static constexpr int32_t PiggyPopupCooldown = 3600;
  static constexpr int32_t DefaultUnlockLevel = 30;

  // --- Signals
  void OnOccasionDataRefreshed(const std::vector<std::shared_ptr<Offer>>& offers, std::shared_ptr<Offer> piggy,
                               std::shared_ptr<Offer> chainedOffer);
  void OnPlayerDataLoaded(bool shouldUpdate);
  // The save was replaced: nothing is known until the next refresh.
  void Reset();
  void OnPurchaseHandled(const std::string& reasonSource);

  // --- Queries
  std::shared_ptr<const PiggyOfferData> GetPiggyData() const { return cachedPiggy; }
  // False without a piggy, or when the saved tier is past its tiers.
  bool GetPiggyAndTier(std::shared_ptr<const PiggyOfferData>& piggy, PiggyOfferTierData& tier) const;
  int32_t GetCurrPiggyOfferTierIndex() const;
  int64_t GetCurrentGems() const;
  // An expired pot still answers true to the last-chance check until its last chance has been shown.
  bool IsPiggyActive(bool lastChanceCheck) const;
  bool IsPiggyExpired(const PiggyOfferData& piggy) const;
  bool IsLastChanceToGetOffer(const PiggyOfferData& piggy) const;
  void SetLastChanceOfferToCurrentOffer();
  // The pot's personal end once its timer started, else the offer's own.
  DateTime GetPiggyExpireTime(const PiggyOfferData& piggy) const;
  bool IsUnlimitedClaimDuration() const;
  int32_t GetAllPiggyOfferPurchaseCount(const PiggyOfferData& piggy) const;
  std::string GetPrice(const std::string& productId) const;

  // --- The pot
  bool SetCurrentGems(int64_t gems, bool addGems);
  bool AddGems(int64_t addGems);
  bool AddVictory();
  bool TryStartCollectTimer(int tierIdx);
  void CheckForReappear();
  void ReappearPiggy();
  void CheckEnableDynamicPiggy(bool fromExpired);
  void RefreshCurrPiggyOfferTierIndex();
  void HandleUpdate(bool isUpdate);
  void TryCheckPiggyPopupCooldown();
  bool TryPurchase();
  // The pot is paid out once: while an order of it is yet to come (IAPHandler::Awaited), the pot shown is the one it
  // pays, as it stands when the order comes. It may be had, by its tier's product, once it holds its tier's minimum,
  // while no such order is yet to come.
  bool MayPotBeHad(std::string_view productId, const std::vector<Purchase>& awaited) const;
  // What an order of the pot pays: the pot as it stands, and never less than its tier's minimum.
  int64_t PotAnOrderPays() const;

  // --- The debug menu
  void DEBUGExpirePiggy();
  Task<> DEBUGReappearPiggy(int debugTargetSegment);

  int32_t PiggyUnlockLevel = DefaultUnlockLevel;
  bool AfterLevelShow = false;  // A won level armed the automatic popup.
  bool checkUpdateVersion = false;
  int64_t cachedPreviousValue = 0;  // The pot before the last victory or purchase, for the fill animation.

 private:
  // Null when a tier cannot be read: the refresh then keeps the piggy it had.
  static std::shared_ptr<PiggyOfferData> BuildPiggy(const Offer& offer);
  static int32_t DynamicTierStart();
  void StartNewPot(std::optional<int> debugTargetSegment);
  void KeepTheOrderWithThePot() const;
  static void RefreshLobbyBadge();

  std::shared_ptr<const PiggyOfferData> cachedPiggy;
};
