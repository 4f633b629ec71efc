// The rules of a continue: what it costs, whether a video or an offer may pay for it, and what it gives the level.
#pragma once

#include "commerce/currency/player_currency.h"
#include "commerce/shop/shop_opening.h"
#include "data/config/level_config.h"
#include "meta/saga/level_info_data.h"
#include "simulation/level/win_service.h"

class NearMissService {
 public:
  // By the player's country, once at start-up.
  void SetOufOfCustomerConfigSegment();
  void DEBUGSetOutOfCustomerConfigSegment(int segment) { UseSegment(segment); }

  void ResetRVCount() { watchRVCount = 0; }
  void AddWatchRVCount() { ++watchRVCount; }

  // The band for the time since the game was installed.
  OutOfCustomerTenureConfig GetOutOfCustomerTenureConfig() const;
  bool OutOfCustomerRVAndIAPUnlocked() const;
  bool ShouldShowRV() const;
  bool ShouldShowIAP() const;
  // Empty when nothing is on sale.
  std::string GetCurrentOfferProductId() const;

  // An item that the player holds goes before gems.
  PlayerCurrency GetNearMissCost(WinType winType) const;
  // For a player who cannot pay, it swaps the asking window for the shop and answers false.
  bool PurchaseNearMiss(LevelInfoData level, WinType winType, OpenShopReason openShopReason);
  int ExtraCustomers(bool usedRV) const;
  int ExtraSeconds(bool usedRV) const;
  void HandleNearMiss(GoalFixType goalFixType, bool usedRV);

  OutOfCustomerConfig outOfCustomerConfig;

 private:
  void UseSegment(int segment);

  int watchRVCount = 0;  // Videos asked for in this level.
};
