// Remote settings of which packs the shop shows, and in which order.
#pragma once

#include "engine/core/fields.h"

ENUM(ShopPriorityEnum, NONE, SpaPack, GemPack, CoinPack, EventPack, ChestShop, GoldenCurrency, BingoToken, NoAds,
     ManagerCombo, ManagerPack, WellnessGift, LuxuryPack, WeeklySales, PiggyBank, ChainedOffer, SpaPass, ShopBundles1,
     ShopBundles2, ShopBundles3, ShopBundles4, ShopBundles5, NewStarter, TlsOffer);

struct ShopPrioritySlotData {
  std::vector<ShopPriorityEnum> slotPriorityData;  // Highest priority first.
  FIELDS(slotPriorityData)
};

// The gem pack lists hold shop targets; tier 2 applies once the high gem tier is unlocked.
struct ShopPriorityConfig {
  std::vector<ShopPrioritySlotData> preShopSlotConfig;
  std::vector<ShopPrioritySlotData> shopSlotConfig;
  std::vector<int32_t> preShopGemPackTier1Config = {3, 4};
  std::vector<int32_t> preShopGemPackTier2Config = {7, 8};
  std::vector<int32_t> shopGemPackTier1Config = {1, 2, 3, 4, 5, 6};
  std::vector<int32_t> shopGemPackTier2Config = {3, 4, 5, 6, 7, 8};
  FIELDS(preShopSlotConfig, shopSlotConfig, preShopGemPackTier1Config, preShopGemPackTier2Config,
         shopGemPackTier1Config, shopGemPackTier2Config)

  static ShopPriorityConfig GetDefault();
};

struct OutOfGemsPriorityConfig {
  std::vector<ShopPriorityEnum> outOfGemsShowPopupPriorities;
  std::string gemsPackId = "gem06";  // Part of the product id of the pack offered alone.
  FIELDS(outOfGemsShowPopupPriorities, gemsPackId)

  static OutOfGemsPriorityConfig GetDefault();
};
