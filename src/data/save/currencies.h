// The player's saved balances. Each Infinite field is the Unix second at which its unlimited period ends.
#pragma once

#include "engine/core/fields.h"

struct Currencies {
  static constexpr int MaxEnergy = 5;
  static constexpr int MaxSpaPassEnergy = 8;

  int64_t Energy = 5;
  int64_t Gems = 0;
  int64_t InfiniteEnergy = 0;
  int64_t BoostAssistantSpeed = 2;
  int64_t BoostStationSpeed = 2;
  int64_t BoostCoins = 2;
  int64_t RestorePatienceHelper = 1;
  int64_t SecondChanceToken = 1;
  int64_t InfiniteAssistantSpeed = 0;
  int64_t InfiniteStationSpeed = 0;
  int64_t InfiniteCoins = 0;
  int64_t InfinitePatienceHelper = 0;
  int64_t PartBoostAssistantSpeed = 0;
  int64_t PartBoostStationSpeed = 0;
  int64_t PartBoostCoins = 0;
  int64_t PartRestorePatienceHelper = 0;
  int64_t MoreCustomersTokens = 1;
  int64_t WildCards = 3;
  std::vector<int32_t> QueuedChests;  // By chest id.
  int64_t BingoToken = 0;
  std::vector<int32_t> PremiumManager;  // By manager id.
  int32_t PremiumManagerTLS = 0;
  int64_t Stars = 0;
  int64_t Freeze = 1;
  int64_t PartFreeze = 0;
  int64_t CoinsTLS = 0;
  std::vector<int32_t> TLSManagerPurchasedIndexList;
  FIELDS(Energy, Gems, InfiniteEnergy, BoostAssistantSpeed, BoostStationSpeed, BoostCoins, RestorePatienceHelper,
         SecondChanceToken, InfiniteAssistantSpeed, InfiniteStationSpeed, InfiniteCoins, InfinitePatienceHelper,
         PartBoostAssistantSpeed, PartBoostStationSpeed, PartBoostCoins, PartRestorePatienceHelper, MoreCustomersTokens,
         WildCards, QueuedChests, BingoToken, PremiumManager, PremiumManagerTLS, Stars, Freeze, PartFreeze, CoinsTLS,
         TLSManagerPurchasedIndexList)

  // Takes over the main balances of a newer record.
  void MergeWithOtherData(const Currencies& other);
};
