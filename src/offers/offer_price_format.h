// The struck-through price that an offer's discount stands against, and how it is written for the player.
#pragma once

#include <string>
#include <string_view>

namespace OfferPriceFormat {

// The price before the discount, ending in .99 as shop prices do; the store's own price when nothing is off.
double OldPrice(double storePrice, double discountPercent);
// Whether a country of the currency is known, to write the price as that country does.
bool HasCulture(std::string_view isoCode);
std::string InCurrency(std::string_view isoCode, double amount);
// The store's text up to its first digit, then the amount, for a currency of no known country.
std::string WithStorePrefix(std::string_view storeText, double amount);

}  // namespace OfferPriceFormat
