/*
 * Turns amounts, sizes, fractions and names into display text, and holds a few small helpers for
 * colours, number lists and spawn rows. The coin texts build on one another: the sprite tag is
 * added in one place, and the shortened amounts come from the currency text.
 */
#include "framework/util/util.h"

#include "data/db/spawn_rows.h"
#include "data/db/tls_db_wrapper.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

// The index is the power of a thousand: 2 is "M", 5 is "aa", 31 is "ba", and the last, 108, is
// "dz".
const std::vector<std::string> Annotation::SUFFIX = [] {
  std::vector<std::string> suffixes{"", "K", "M", "B", "T"};
  for (char first = 'a'; first <= 'd'; ++first) {
    for (char second = 'a'; second <= 'z'; ++second) suffixes.push_back({first, second});
  }
  return suffixes;
}();

std::string Util::CurrencyToString(double value) {
  constexpr double kDecimalsBelow = 50, kShortenFrom = 1'000'000;
  // The separators are English ones in every language.
  if (value >= kDecimalsBelow && value < kShortenFrom) return FormatInEnglish("{0:#,##0}", value);

  // Reached below 50, where up to two decimals show (12.5 stays "12.5"), and from a million up:
  // 1,234,567 is divided twice and gives "1.23M". The loop tests the unrounded value, so
  // 999,999,999 comes out as "1,000M". Past the last suffix the number itself keeps growing.
  size_t power = 0;
  for (; value >= 1000 && power + 1 < Annotation::SUFFIX.size(); ++power) value /= 1000;
  return FormatInEnglish("{0:#,##0.##}{1}", value, Annotation::SUFFIX[power]);
}

std::string Util::CoinToDisplayString(std::string_view text) { return fmt::format("<sprite name=coin>{}", text); }

std::string Util::CoinToDisplayString(int coin) { return CoinToDisplayString(CurrencyToString(coin)); }

std::string Util::CoinToPriceString(int coin) { return CoinToDisplayString(coin <= 0 ? "FREE" : std::to_string(coin)); }

// Differs from CoinToPriceString only for positive prices: 1500 reads "1,500" here and "1500"
// there.
std::string Util::CoinToFormattedPriceString(int coin) {
  return coin <= 0 ? CoinToPriceString(coin) : CoinToDisplayString(coin);
}

std::string Util::CoinToPriceStringColor(int coin, bool isValueSufficient, bool useCoinSprite,
                                         std::string_view sufficientColorCode) {
  constexpr std::string_view kInsufficientColor = "#FF7300";
  return fmt::format("{}<color={}>{}</color>", useCoinSprite ? CoinToDisplayString(" ") : "",
                     isValueSufficient ? sufficientColorCode : kInsufficientColor, CoinToPriceString(coin));
}

// Units step by 1024, so 1536 gives "1.5KB". Sizes beyond the last unit stay in TB.
std::string Util::FileSize(double len) {
  constexpr std::array kUnits{"B", "KB", "MB", "GB", "TB"};
  size_t unit = 0;
  for (; len >= 1024 && unit + 1 < kUnits.size(); ++unit) len /= 1024;
  return Format("{0:0.##}{1}", len, kUnits[unit]);
}

// Takes a fraction: 0.256 gives "26%" with zeroDecimal, else "25.60%".
std::string Util::Percent(float p, bool zeroDecimal) { return Format(zeroDecimal ? "{0:0}%" : "{0:0.00}%", p * 100); }

// Every capital but a leading one gets its own underscore, so "MaxHP" becomes "max_h_p".
std::string Util::ToSnakeCase(std::string_view input) {
  std::string text;
  for (const char letter : input) {
    if (!text.empty() && letter >= 'A' && letter <= 'Z') text += '_';
    text += letter;
  }
  return ToLower(text);
}

Color Util::ParseHexColor(std::string_view digits) {
  return Color::Parse(fmt::format("#{}", digits)).value_or(Color{0, 0, 0, 0});
}

int Util::Random(int min, int maxExclusive) { return ::Random::Range(min, maxExclusive); }

std::vector<int> Util::CreateIntArray(int start, int endExclusive) {
  std::vector<int> values;
  for (int value = start; value < endExclusive; ++value) values.push_back(value);
  return values;
}

// Keeps the order of the rows, and gives an empty list when the level has none. The fields are
// passed by position, so their order here must follow CustomerSpawnConfig.
std::vector<CustomerSpawnConfig> Util::GetTLSCustomerSpawnConfig(
    int level, const std::vector<TLSCustomerSpawnDB>& customerSpawnDbs) {
  std::vector<CustomerSpawnConfig> spawns;
  for (const TLSCustomerSpawnDB& row : customerSpawnDbs) {
    if (row.level == level)
      spawns.push_back({row.customerInfoKey, row.customerPrefabKey, row.spawnInterval, row.tasks});
  }
  return spawns;
}
