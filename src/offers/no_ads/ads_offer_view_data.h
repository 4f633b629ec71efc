// What the no-ads offer window shows: the offer, the tier to buy and its rewards.
#pragma once

#include <string>
#include <vector>

#include "commerce/currency/currency_display_data.h"

struct AdsOfferViewData {
  bool AutoOpened = false;  // Opened by the game, not by the player.
  bool ShowTimer = false;   // The progressive offer's countdown.
  int32_t TierIndex = 0;
  double Discount = 0;  // Percent.
  int64_t OfferId = 0;
  std::string ProductId;
  // Without the permanent no-ads token. A temporary no-ads reward counts seconds.
  std::vector<CurrencyDisplayData> Rewards;
  int32_t ShowDiscountTagNum = 0;
};
