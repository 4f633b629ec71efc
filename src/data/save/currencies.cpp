#include "data/save/currencies.h"

#include "engine/core/log.h"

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
  CopyOver(PremiumManager, other.PremiumManager);
}

void Currencies::ClampNegativeBalances() {
  static constexpr std::pair<const char*, int64_t Currencies::*> kBalances[] = {
      {"Energy", &Currencies::Energy},
      {"Gems", &Currencies::Gems},
      {"InfiniteEnergy", &Currencies::InfiniteEnergy},
      {"BoostAssistantSpeed", &Currencies::BoostAssistantSpeed},
      {"BoostStationSpeed", &Currencies::BoostStationSpeed},
      {"BoostCoins", &Currencies::BoostCoins},
      {"RestorePatienceHelper", &Currencies::RestorePatienceHelper},
      {"SecondChanceToken", &Currencies::SecondChanceToken},
      {"InfiniteAssistantSpeed", &Currencies::InfiniteAssistantSpeed},
      {"InfiniteStationSpeed", &Currencies::InfiniteStationSpeed},
      {"InfiniteCoins", &Currencies::InfiniteCoins},
      {"InfinitePatienceHelper", &Currencies::InfinitePatienceHelper},
      {"PartBoostAssistantSpeed", &Currencies::PartBoostAssistantSpeed},
      {"PartBoostStationSpeed", &Currencies::PartBoostStationSpeed},
      {"PartBoostCoins", &Currencies::PartBoostCoins},
      {"PartRestorePatienceHelper", &Currencies::PartRestorePatienceHelper},
      {"MoreCustomersTokens", &Currencies::MoreCustomersTokens},
      {"WildCards", &Currencies::WildCards},
      {"BingoToken", &Currencies::BingoToken},
      {"Stars", &Currencies::Stars},
      {"Freeze", &Currencies::Freeze},
      {"PartFreeze", &Currencies::PartFreeze},
      {"CoinsTLS", &Currencies::CoinsTLS},
  };
  for (const auto& [name, balance] : kBalances) {
    if (this->*balance >= 0) continue;
    Log::Warning("The save's {} of {} is set to 0", name, this->*balance);
    this->*balance = 0;
  }
}
