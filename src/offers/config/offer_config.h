// Remote settings of the shop's free claims, and the catalogue of offers.
#pragma once

#include "offers/config/offer.h"

struct OfferConfig {
  int32_t freeMoneyShop = 50;
  int32_t freeMoneyShopAds = 200;
  int64_t freeMoneyCooldownInSeconds = 21600;
  int32_t tieredOfferUnlockLevel = 27;
  std::vector<std::string> doubleGemsSkuId = {"co.vornlab.spa.gem03", "co.vornlab.spa.gem04", "co.vornlab.spa.gem05",
                                              "co.vornlab.spa.gem06"};
  double gemsDollarValueToUnlockHighTierGems = 9.99;
  std::vector<Offer> offers;
  std::vector<Offer> offersToCopy;
  int32_t dynamicPiggyTierStartIndex = 3;
  FIELDS(freeMoneyShop, freeMoneyShopAds, freeMoneyCooldownInSeconds, tieredOfferUnlockLevel, doubleGemsSkuId,
         gemsDollarValueToUnlockHighTierGems, offers, offersToCopy, dynamicPiggyTierStartIndex)

  static OfferConfig GetDefault();
  // One manager: for gems, for money, or in a pack with further rewards.
  static Offer GeneratePremiummanagerPackOfferConfig(int64_t id, int64_t version, int unlockLevel, int managerId,
                                                     const std::vector<SerializablePlayerCurrency>& additionalRewards,
                                                     bool isTLS, bool isDiscounted);
  // One tier for each combination of two or more managers, the largest first.
  static Offer GeneratePremiumManagerBundleOfferConfig(int64_t id, int64_t version, int unlockLevel,
                                                       const std::vector<int>& managerIds,
                                                       const std::vector<SerializablePlayerCurrency>& additionalRewards,
                                                       bool isTLS, bool isDiscounted);

  void RefreshOffers();
  // Stage the discounted manager offers, and append them to a catalogue that lacks them.
  void SetOfferToCopy();
  void ApplyOffersToCopy();
};
