/*
 * Fills the default slot lists of the shop, the pre-shop and the out-of-gems popup, each running
 * from its highest priority to its lowest.
 */
#include "offers/config/shop_priority_config.h"

using enum ShopPriorityEnum;

ShopPriorityConfig ShopPriorityConfig::GetDefault() {
  ShopPriorityConfig config;
  // Each inner list is one slot; NoAds is a candidate in two slots here, so it can take part in
  // both.
  config.preShopSlotConfig = {
      {{ManagerCombo, ManagerPack, NoAds}},
      {{PiggyBank, WellnessGift, NoAds, NewStarter, LuxuryPack}},
      {{SpaPack}},
      {{GemPack}},
  };
  config.shopSlotConfig = {
      {{SpaPack, NoAds, WeeklySales, WellnessGift, NewStarter, LuxuryPack, ManagerCombo, ManagerPack, ChainedOffer,
        SpaPass, PiggyBank, ShopBundles1, ShopBundles2, ShopBundles3, ShopBundles4, ShopBundles5}},
      {{GemPack}},
      {{CoinPack}},
  };
  return config;
}

OutOfGemsPriorityConfig OutOfGemsPriorityConfig::GetDefault() {
  return {.outOfGemsShowPopupPriorities = {WellnessGift, NewStarter, LuxuryPack, PiggyBank, GemPack}};
}
