// Everything that the player can own, win or spend. The numbers are saved, so only append.
#pragma once

#include "engine/core/fields.h"

ENUM(CurrencyType, None, Energy, InfiniteEnergy, Coins, Gems, BoostAssistantSpeed, BoostStationSpeed, BoostCoins,
     RestorePatienceHelper, MoreTime, InfiniteAssistantSpeed, InfiniteStationSpeed, InfiniteCoins,
     InfinitePatienceHelper, ItemPart, MoreCustomers, SagaKey, NoAdsToken, WildCard, Chest, BingoToken, PremiumManager,
     TemporaryNoAdsToken, Stars, Furniture, Freeze, PremiumManagerTLS, ExtraTime, ExtraCustomers, ExtraTimeRV,
     ExtraCustomersRV, NextSpaIcon, CoinsTLS);
