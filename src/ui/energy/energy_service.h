// Lives: one is lost with each saga level that is not won, and one comes back every half hour.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/object.h"
#include "meta/saga/level_info_data.h"

struct CurrencyOperation;

class EnergyService {
 public:
  static constexpr int MinutesForRefill = 30;
  static constexpr int EnergyGainPerRefill = 1;
  static constexpr int EnergyCost = 100;  // Gems.
  static constexpr int EnergyPerPurchase = 5;

  int64_t GetMaxEnergy() const;
  bool HasMaxEnergy() const;
  bool HasInfiniteEnergy() const { return GetInfiniteEnergyTime().has_value(); }
  bool HasEnergyToPlay() const;
  // When the next life comes, if a refill runs; and when unlimited energy ends, if it is active.
  std::optional<DateTime> GetEnergyRefillTime() const;
  std::optional<DateTime> GetInfiniteEnergyTime() const;

  bool TryUseEnergy();
  bool TryRefillEnergy();
  bool TryBuyEnergy();
  void TryAdForEnergy(std::function<void()> callback);

  void DoTick();
  void OnLevelStarted();
  void OnLevelEnded(LevelInfoData levelInfo, bool levelPassed);
  void OnCurrencyChanged(const CurrencyOperation& operation);
  void OnSpecialEventsRefreshed();
  void Reset() { activeInfiniteEnergy = false; }

 private:
  bool activeInfiniteEnergy = false;
  bool canCheck = false;  // The cap depends on the spa pass, so nothing is refilled before the events are known.
};
