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
  double Discount = 0;       // Percent. The catalogue holds fractions, which are dropped.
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
};

struct SpecialOfferData : OfferExtraData {
  int64_t Version = 0;
  std::vector<OfferTierData> Tiers;
  TimeSpan Duration;
  DateTime ExpireTime;
  int64_t OfferId = 0;
  int32_t unlockLevel = 0;
  std::string productNameCopy;
  std::string tagCopy;
};
