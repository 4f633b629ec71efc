/*
 * Turns a reward's amount into text, choosing first by container and then by currency type. Timed
 * kinds carry seconds in their count and go through DurationText, which joins the parts that Units
 * makes; the rest are formatted as numbers.
 */
#include "framework/util/formatted_amount.h"

#include "commerce/currency/currency_display_data.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"

namespace {

constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

// Nothing for none of the unit.
std::string Units(int64_t count, std::string_view copyKey) {
  // The empty string lets callers join the parts without testing for zero units.
  return count > 0 ? Format(Zoq::Copy()->GetCopy(copyKey), count) : "";
}

// A unit leads only from two of it on, so that rewards read "90m" and "24h".
std::string DurationText(int64_t total) {
  // From two days on, minutes and seconds are dropped: 180000 seconds give 2 days and 2 hours. One
  // day, 86400 seconds, falls through to the next case and shows 24 hours.
  if (total >= 2 * kDay)
    return Units(total / kDay, "Timer_General_Day") + Units(total % kDay / kHour, "Timer_General_Hour");
  const std::string seconds = Units(total % kMinute, "Timer_General_Second");
  if (total >= 2 * kHour) {
    return Units(total / kHour, "Timer_General_Hour") + Units(total % kHour / kMinute, "Timer_General_Minute") +
           seconds;
  }
  // Below two hours the minutes are not reduced by whole hours, so 5400 seconds give 90 minutes.
  const std::string minutes = Units(total / kMinute, "Timer_General_Minute");
  // The space is added only between two parts, so a lone part has no stray blank.
  return minutes.empty() || seconds.empty() ? minutes + seconds : minutes + ' ' + seconds;
}

}  // namespace

std::string FormattedAmount(const PlayerCurrency& currency, bool simplifyAmount) {
  switch (currency.type) {
    case CurrencyType::InfiniteEnergy:
    case CurrencyType::InfiniteAssistantSpeed:
    case CurrencyType::InfiniteStationSpeed:
    case CurrencyType::InfiniteCoins:
    case CurrencyType::InfinitePatienceHelper:
    case CurrencyType::TemporaryNoAdsToken: return DurationText(currency.count);
    case CurrencyType::Chest: return PrettyString(currency.count) + 'x';
    default: return currency.count == 0 ? "" : PrettyString(currency.count, 1000, simplifyAmount);
  }
}

std::string FormattedAmount(const CurrencyDisplayData& currency, bool simplifyAmount) {
  using Container = PlayerCurrencyContainer::ContainerType;
  // The container decides before the currency is looked at: a box shows no amount, and an item
  // part has its number in Count rather than in Currency.
  if (currency.ContainerType == Container::Box) return "";
  if (currency.ContainerType == Container::ItemPart) return PrettyString(currency.Count, 1000, simplifyAmount);
  return FormattedAmount(currency.Currency, simplifyAmount);
}
