/*
 * Turns amounts into display text and rounds them to a few digits. PrettyString groups the
 * thousands or hands over to ShortForm. ShortForm and RoundShortForm share one choice of divisor
 * and suffix, but the first cuts with integer division while the second rounds through a double.
 */
#include "framework/util/number_texts.h"

#include <fmt/format.h>

#include <numbers>

#include "engine/core/text.h"

namespace {

constexpr int64_t kThousand = 1'000, kMillion = 1'000'000, kBillion = 1'000'000'000;
// An amount is written with a comma between its thousands and a point before its decimals in every language.
constexpr std::string_view kThousandsMark = ",";
constexpr char kDecimalMark = '.';

struct Magnitude {
  int64_t divisor;
  std::string_view suffix;
};

// Callers return early for anything below 1000, which would otherwise get the thousands divisor.
Magnitude MagnitudeOf(int64_t value, std::string_view billions, std::string_view millions, std::string_view thousands) {
  if (value >= kBillion) return {kBillion, billions};
  return value >= kMillion ? Magnitude{kMillion, millions} : Magnitude{kThousand, thousands};
}

}  // namespace

std::string PrettyString(int64_t value, int showAbove, bool simplifyAmount) {
  if (simplifyAmount) return ShortForm(value);
  std::string text = std::to_string(value);
  // A negative amount stays ungrouped, whatever showAbove says.
  if (value < showAbove || value < 0) return text;
  return GroupThousands(text, kThousandsMark);
}

std::string ShortForm(int64_t value, std::string_view billions, std::string_view millions, std::string_view thousands,
                      bool multiDecimal, std::string_view spaceAfterNumber) {
  if (value < kThousand) return std::to_string(value);
  const auto [divisor, suffix] = MagnitudeOf(value, billions, millions, thousands);
  std::string decimals;
  // A whole multiple gets no decimals. 2050 leaves 50, which gives "2.0K" with one decimal and
  // "2.05K" with two; the two-digit padding keeps that zero.
  if (const int64_t rest = value % divisor; rest != 0) {
    decimals = multiDecimal ? fmt::format("{}{:02}", kDecimalMark, rest / (divisor / 100))
                            : fmt::format("{}{}", kDecimalMark, rest / (divisor / 10));
  }
  return fmt::format("{}{}{}{}", value / divisor, decimals, spaceAfterNumber, suffix);
}

std::string RoundShortForm(int64_t value, std::string_view billions, std::string_view millions,
                           std::string_view thousands, int roundDigits, std::string_view spaceAfterNumber) {
  if (value < kThousand) return std::to_string(value);
  const auto [divisor, suffix] = MagnitudeOf(value, billions, millions, thousands);
  const double scale = std::pow(10, roundDigits);
  // Halves go to even in the default rounding mode: with one digit, 1250 becomes 12.5, then 12,
  // then 1.2.
  const double rounded = std::rint(static_cast<double>(value) / static_cast<double>(divisor) * scale) / scale;
  return fmt::format("{}{}{}", Format("{0}", rounded), spaceAfterNumber, suffix);
}

std::string ToAMPMTimeString(int hour) {
  // Hours 0 and 12 both read as 12, so 0 gives "12 AM" and 13 gives "1 PM".
  return fmt::format("{} {}", hour % 12 == 0 ? 12 : hour % 12, hour < 12 ? "AM" : "PM");
}

int64_t RoundLargeNumber(int64_t reward, int numSignificantNumbers) {
  if (reward <= 0) return reward;
  int64_t step = 1;
  // The step is ten to the number of dropped digits, and at least one digit is kept.
  for (auto digits = std::ssize(std::to_string(reward)); digits > std::max(numSignificantNumbers, 1); --digits)
    step *= 10;

  const int64_t steps = reward / step, twiceRest = reward % step * 2;
  // Doubling the rest finds an exact half without fractions. With two digits, 125000 stays at
  // 120000 because 12 is even, while 135000 goes up to 140000.
  const bool roundsUp = twiceRest > step || (twiceRest == step && steps % 2 == 1);
  return (steps + roundsUp) * step;
}

float EaseOutSine(float x) { return std::sin(x * std::numbers::pi_v<float> / 2); }

float EaseOutQuint(float x) { return 1 + std::pow(x - 1, 5.0f); }
