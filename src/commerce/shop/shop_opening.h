// Which shop opens, on which tab, from where and why.
#pragma once

#include "engine/core/fields.h"

ENUM(ShopType, Shop, PreShop, ShopMeta);
ENUM(ShopTab, Coins, Gems, Chests, GoldenCurrency, BingoToken);
ENUM(ShopSource, Gem, Cart, Extended);

// Decides what happens after the shop closes.
ENUM(OpenShopReason, None, Upgrade, OutOfHelpers, OutOfCurrencyFlow, OutOfBoosters, OutOfLives, OfferOutOfGems, Wheel,
     NearMiss, HomeDecorInsufficientGems, TimeLimitedSpa, TimeLimitedSpaOutOfTime, TimeLimitedSpaRetry,
     PremiumManagerOffer, EndlessLevel, PremiumManagerOfferBlackFriday);

// The names go to analytics.
ENUM(TrackingShopOpenSource, shop_icon, top_bar, out_of_gems_revive, out_of_gems_meta, out_of_gems_specialoffer,
     out_of_gems_upgrade, out_of_gems_helpers, out_of_gems_boosters, out_of_gems_tls_retry, others, out_of_boosters,
     out_of_helpers, prelevel_top_bar, upgrade_top_bar, out_of_gems_wheel, revive_top_bar, hearts_top_bar,
     out_of_gems_hearts, meta_shop_top_bar, see_more_extended_shop, premium_manager_offer,
     out_of_coin_wheel_gem_exchange, out_of_coin_upgrade_gem_exchange, out_of_coin_specialoffer_gem_exchange);
