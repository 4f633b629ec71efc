// Totals of currencies by type, for comparing what purchases hold.
#pragma once

#include <span>

#include "commerce/currency/player_currency.h"

// A view of somebody else's list.
struct QuickCurrencyCollection {
  std::span<const PlayerCurrency> Currencies;

  bool Contains(CurrencyType type) const;
  int64_t GetCount(CurrencyType type) const;
};

struct PlayerCurrencyCollection {
  // Every kind, in the order of its numbers, which is the order in which a comparison lists its differences.
  static const std::vector<CurrencyType> AllCurrencyTypes;

  std::vector<PlayerCurrency> Currencies;

  int64_t GetCount(CurrencyType type) const { return QuickCurrencyCollection{Currencies}.GetCount(type); }
  // Each leaves one entry of the type, at the end, and is true when there was one before. It may go negative.
  bool Add(PlayerCurrency currency);
  bool Remove(PlayerCurrency currency) { return Add({currency.type, -currency.count}); }
  // Appends the entries; false when there are none.
  bool GetCurrencies(std::vector<PlayerCurrency>& buffer) const;
  // The first's totals less the second's, for the types in which they differ.
  static PlayerCurrencyCollection Compare(const PlayerCurrencyCollection& first,
                                          const PlayerCurrencyCollection& second);
};
