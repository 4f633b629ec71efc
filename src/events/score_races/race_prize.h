// What a race's milestone pays: each configured reward deposited by itself, and a Furniture reward of id -1 as that
// many pieces drawn from the newest house's pool, deposited together. The win streak, the spa rush and the dollar dash
// pay their milestones through this one road; they differ only in the reasons they give, which RaceReasons names.
#pragma once

#include <vector>

#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency.h"

struct RaceReasons {
  CurrencyOperationContext rewards;
  // The spa rush gives its drawn furniture the dollar dash's reason; the others give their own.
  CurrencyOperationContext drawnFurniture;
};

struct RacePrize {
  // Each fixed reward and each drawn piece once, as the tracking reports them.
  std::vector<PlayerCurrency> granted;
  // The last draw, which the decoration window shows: with two draws in one milestone both are paid.
  std::vector<PlayerCurrency> drawnFurniture;
};

RacePrize DepositRacePrize(const std::vector<PlayerCurrency>& rewards, const RaceReasons& reasons);

bool IsRandomFurniture(const PlayerCurrency& reward);
