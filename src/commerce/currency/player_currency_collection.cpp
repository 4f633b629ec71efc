/*
 * Sums currencies by type and compares two such sets of totals. The counting is written once, over
 * a view, and the owning collection borrows it by wrapping its own list.
 */
#include "commerce/currency/player_currency_collection.h"

#include "commerce/currency/currency_type.h"
#include "data/save/currencies.h"

const std::vector<CurrencyType> PlayerCurrencyCollection::AllCurrencyTypes = EnumValues<CurrencyType>();

bool QuickCurrencyCollection::Contains(CurrencyType type) const {
  return std::ranges::count(Currencies, type, &PlayerCurrency::type) > 0;
}

// A type may occur several times in the viewed list: 5 Gems and 3 Gems give 8. An absent type
// gives 0.
int64_t QuickCurrencyCollection::GetCount(CurrencyType type) const {
  int64_t total = 0;
  for (const PlayerCurrency& currency : Currencies) {
    if (currency.type == type) total += currency.count;
  }
  return total;
}

bool PlayerCurrencyCollection::Add(PlayerCurrency currency) {
  // The total must be taken before the old entries are erased, or their counts would be lost.
  const int64_t total = GetCount(currency.type) + currency.count;
  const bool held = std::erase_if(Currencies, [&](const auto& entry) { return entry.type == currency.type; }) > 0;
  Currencies.emplace_back(currency.type, total);
  return held;
}

bool PlayerCurrencyCollection::GetCurrencies(std::vector<PlayerCurrency>& buffer) const {
  buffer.insert(buffer.end(), Currencies.begin(), Currencies.end());
  return !Currencies.empty();
}

PlayerCurrencyCollection PlayerCurrencyCollection::Compare(const PlayerCurrencyCollection& first,
                                                           const PlayerCurrencyCollection& second) {
  PlayerCurrencyCollection difference;
  for (const CurrencyType type : AllCurrencyTypes) {
    // A gap of zero is false and is skipped. With 5 Gems in the first and 8 in the second, the
    // result holds -3 Gems.
    if (const int64_t gap = first.GetCount(type) - second.GetCount(type)) difference.Add({type, gap});
  }
  return difference;
}
