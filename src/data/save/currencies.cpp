/*
 * Overwrites the main balances with another record's and adds nothing up; currencies not assigned
 * here, such as Stars, WildCards and QueuedChests, keep their present values.
 */
#include "data/save/currencies.h"

#include "data/save/copy_over.h"

void Currencies::MergeWithOtherData(const Currencies& other) {
  Energy = other.Energy;
  Gems = other.Gems;
  InfiniteEnergy = other.InfiniteEnergy;
  BoostAssistantSpeed = other.BoostAssistantSpeed;
  BoostStationSpeed = other.BoostStationSpeed;
  BoostCoins = other.BoostCoins;
  RestorePatienceHelper = other.RestorePatienceHelper;
  SecondChanceToken = other.SecondChanceToken;
  InfiniteAssistantSpeed = other.InfiniteAssistantSpeed;
  InfiniteStationSpeed = other.InfiniteStationSpeed;
  InfiniteCoins = other.InfiniteCoins;
  InfinitePatienceHelper = other.InfinitePatienceHelper;
  MoreCustomersTokens = other.MoreCustomersTokens;
  CoinsTLS = other.CoinsTLS;
  TLSManagerPurchasedIndexList = other.TLSManagerPurchasedIndexList;
  // The position is the manager id, so entries past the other's end survive: {1, 0, 2} merged with
  // {0, 1} becomes {0, 1, 2}.
  CopyOver(PremiumManager, other.PremiumManager);
}
