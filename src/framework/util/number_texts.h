// Amounts as the player reads them, and the roundings that make them look tidy.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>

// "1,234,567" from showAbove up; simplified, "1.2M".
std::string PrettyString(int64_t value, int showAbove = 1000, bool simplifyAmount = false);
template <std::floating_point T>
std::string PrettyString(T value) {
  return PrettyString(static_cast<int64_t>(std::llrint(value)));
}

// Cuts after one decimal, or two, and never rounds up: 1999 is "1.9K".
std::string ShortForm(int64_t value, std::string_view billions = "B", std::string_view millions = "M",
                      std::string_view thousands = "K", bool multiDecimal = false,
                      std::string_view spaceAfterNumber = "");
std::string RoundShortForm(int64_t value, std::string_view billions = "B", std::string_view millions = "M",
                           std::string_view thousands = "K", int roundDigits = 1,
                           std::string_view spaceAfterNumber = "");
std::string ToAMPMTimeString(int hour);

// An amount up to the step is left as it is.
template <std::integral T>
T FloorToNearest(T amount, int nearestNumber) {
  if (amount <= nearestNumber) return amount;
  return nearestNumber * static_cast<T>(std::floor(static_cast<float>(amount) / static_cast<float>(nearestNumber)));
}

// Halves go to the even multiple. With onlyUp, an amount up to the step is left as it is.
template <std::integral T>
T RoundToNearest(T amount, int nearestNumber, bool onlyUp = false) {
  if (nearestNumber == 0 || (onlyUp && amount <= nearestNumber)) return amount;
  return nearestNumber * static_cast<T>(std::rint(static_cast<float>(amount) / static_cast<float>(nearestNumber)));
}

// Keeps the leading digits, halves going to even: 123456 with 2 is 120000.
int64_t RoundLargeNumber(int64_t reward, int numSignificantNumbers);

template <std::integral T>
constexpr T MinutesToDays(T minutes) {
  return minutes / (24 * 60);
}
template <std::integral T>
constexpr T MinutesToHours(T minutes) {
  return minutes / 60;
}
constexpr int ClampTo(int value, int max) { return value > max ? max : value < 0 ? 0 : value; }

float EaseOutSine(float x);
float EaseOutQuint(float x);
