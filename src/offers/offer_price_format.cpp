/*
 * Works out the price shown as an offer's former one and writes amounts as text. OldPrice returns
 * a bare number; the two text functions turn an amount into a string through Grouped, one by a
 * fixed table of cultures, the other with the lead-in of the store's own text. Nothing here keeps
 * state between calls.
 */
#include "offers/offer_price_format.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace {

struct Culture {
  std::string_view isoCode;
  std::string_view symbol;
  bool symbolFirst;
  int decimals;
  char decimalSeparator;
  std::string_view groupSeparator;
};

// In the order a phone lists its countries, so that a currency of several countries takes the first.
constexpr std::array kCultures = {
    Culture{"USD", "$", true, 2, '.', ","},        Culture{"GBP", "£", true, 2, '.', ","},
    Culture{"EUR", " €", false, 2, ',', "\u202F"}, Culture{"JPY", "¥", true, 0, '.', ","},
    Culture{"CAD", "$", true, 2, '.', ","},        Culture{"AUD", "$", true, 2, '.', ","},
};

const Culture* Find(std::string_view isoCode) {
  for (const Culture& culture : kCultures) {
    if (culture.isoCode == isoCode) return &culture;
  }
  return nullptr;
}

std::string Grouped(double amount, int decimals, char decimalSeparator, std::string_view groupSeparator) {
  const std::string plain = fmt::format("{:.{}f}", amount, decimals);
  const size_t point = plain.find('.');
  const std::string whole = plain.substr(0, point);
  std::string result;
  for (size_t index = 0; index < whole.size(); ++index) {
    // Counts the characters still to come, so 1234567 becomes 1,234,567; the check for a minus
    // keeps -123 from becoming -,123.
    if (index > 0 && (whole.size() - index) % 3 == 0 && whole[index - 1] != '-') result += groupSeparator;
    result += whole[index];
  }
  if (point != std::string::npos) result += decimalSeparator + plain.substr(point + 1);
  return result;
}

}  // namespace

double OfferPriceFormat::OldPrice(double storePrice, double discountPercent) {
  const float fraction = static_cast<float>(discountPercent) / 100.0F;
  const float factor = fraction < 0 ? 1.0F : 1.0F - std::min(fraction, 1.0F);
  // A discount of 100 or more leaves nothing to divide by, so the store price comes back
  // unchanged.
  if (factor <= 0) return storePrice;
  const double full = storePrice / factor;
  const double rounded = std::nearbyint(full) - 0.01;
  // A small discount would otherwise round back down to the price itself and strike through what the player pays.
  if (factor >= 1 || rounded > storePrice) return rounded;
  // 5.20 at 4% gives about 5.42, which rounds to 4.99, so it goes up to 5.99 instead. For 4.99 at
  // 0.1% even the ceiling gives 4.99, and the added 1 makes it 5.99.
  const double roundedUp = std::ceil(full) - 0.01;
  return roundedUp > storePrice ? roundedUp : roundedUp + 1;
}

bool OfferPriceFormat::HasCulture(std::string_view isoCode) { return Find(isoCode) != nullptr; }

std::string OfferPriceFormat::InCurrency(std::string_view isoCode, double amount) {
  const Culture* culture = Find(isoCode);
  if (!culture) return WithStorePrefix("", amount);
  const std::string number = Grouped(amount, culture->decimals, culture->decimalSeparator, culture->groupSeparator);
  return culture->symbolFirst ? std::string(culture->symbol) + number : number + std::string(culture->symbol);
}

std::string OfferPriceFormat::WithStorePrefix(std::string_view storeText, double amount) {
  // Text without a digit is kept whole as the prefix, and empty text leaves the number alone.
  const size_t digit = storeText.find_first_of("0123456789");
  return std::string(storeText.substr(0, digit)) + Grouped(amount, 2, '.', ",");
}
