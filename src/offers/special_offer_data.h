// An offer as windows and purchases see it, and the extra data from which it is built.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "offers/config/offer.h"

ENUM(OccasionType, None, Regular, Starter, Tiered, PiggyBank, Customers, IosRegular, NoAds, Bingo, PremiumManager,
     ChainedOffer, PremiumManagerBundle, ScheduledOffer, TemporaryNoAds, NewStarter, PremiumManagerTLS,
     ProgressiveNoAds, TlsOffer);

// Bits: where an offer may be shown.
ENUM(DisplayType, None, Shop, Popup, PreShop = 4);

ENUM(OfferValue, None, BestValue, MostPopular);

inline bool HasDisplayBit(DisplayType value, DisplayType mask) { return (ToInt(value) & ToInt(mask)) != 0; }

// Only the kind: enough to tell the piggy bank and the chained offer from the rest of the list.
struct OccasionExtraData {
  OccasionType Type{};
  FIELDS(Type)
};

struct OfferExtraData {
  ::DisplayType DisplayType{};
  ::OfferValue OfferValue{};
  bool ShowDuration = false;
  std::string Theme;
  OccasionType Type{};
  FIELDS(DisplayType, OfferValue, ShowDuration, Theme, Type)
};

struct OfferTierExtraData {
  std::vector<PlayerCurrencyContainer> Containers;
  double Discount = 0;       // Percent. Read with its fraction, which the tier rounds away.
  int32_t MaxPurchases = 0;  // 0 for no limit.
  int32_t TierCost = 0;      // Gems.
  FIELDS(Containers, Discount, MaxPurchases, TierCost)
};

struct OfferTierData {
  std::vector<PlayerCurrencyContainer> Containers;  // The first holds the tier's own items.
  PlayerCurrency Cost;
  double Discount = 0;
  int32_t MaxAmount = 0;
  std::string ProductId;

  // Leaves out the tiers whose extra data is empty or damaged.
  static std::vector<OfferTierData> FromTiers(const std::vector<OfferTier>& tiers);
  // The tier's own items, which name a premium manager or what a store purchase grants.
  const std::vector<PlayerCurrency>& FirstItems() const;
};

// What every timed offer has, whatever else it carries.
class ISpecialOffer {
 public:
  virtual ~ISpecialOffer() = default;
  virtual int64_t GetOfferId() const = 0;
  virtual DateTime GetExpireTime() const = 0;  // The configured end.
  virtual TimeSpan GetDuration() const = 0;    // The personal time, from the first showing.
  virtual const std::vector<OfferTierData>& GetTiers() const = 0;
  virtual void SetTiers(std::vector<OfferTierData> tiers) = 0;
};

struct SpecialOfferData : OfferExtraData, ISpecialOffer {
  int64_t Version = 0;
  std::vector<OfferTierData> Tiers;
  TimeSpan Duration;
  DateTime ExpireTime;  // The zero date for an offer without an end.
  int64_t OfferId = 0;
  int32_t unlockLevel = 0;
  std::string productNameCopy;
  std::string tagCopy;

  // The offer with the extra data already read from it.
  static SpecialOfferData From(const Offer& offer, const OfferExtraData& extra);

  int64_t GetOfferId() const override { return OfferId; }
  DateTime GetExpireTime() const override { return ExpireTime; }
  TimeSpan GetDuration() const override { return Duration; }
  const std::vector<OfferTierData>& GetTiers() const override { return Tiers; }
  void SetTiers(std::vector<OfferTierData> tiers) override { Tiers = std::move(tiers); }
};

// A purchase as a report would describe it. Nothing sends it yet.
struct SpecialOfferPurchaseData {
  std::string UserId;
  std::string Id;
  std::string TransactionId;
  int64_t DatabaseId = 0;
  std::string PurchasePoint;
  std::vector<PlayerCurrency> Items;
  bool Test = false;
};
