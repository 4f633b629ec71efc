// Dates and spans as saturating counts of 100 ns ticks from year 1, and the wall clock.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds) { return FromSeconds(milliseconds / 1000); }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks) / (kTicksPerSecond / 1000); }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }
  int Days() const { return static_cast<int>(ticks / kTicksPerSecond / 86400); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  auto operator<=>(const TimeSpan&) const = default;
};

// Always UTC, unless it came from ToLocal.
struct DateTime {
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  int64_t ticks = 0;

  static DateTime Max() { return {kMaxTicks}; }
  static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  // "2026-12-26", with an optional time, fraction and zone.
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t UnixSeconds() const;
  int64_t UnixMilliseconds() const;
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  int DayOfWeek() const;  // Sunday is 0.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }
  DateTime ToLocal() const;
  std::string ToIso() const;  // "2026-12-26T17:30:00Z", with a fraction when there is one.

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

namespace WallClock {

DateTime Now();
// From now on the clock moves only with the frames and with Skip, and local time is UTC.
void UseVirtualTime(DateTime start);
bool IsVirtual();
void Skip(TimeSpan span);

}  // namespace WallClock
