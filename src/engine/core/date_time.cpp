/*
 * Does the arithmetic, parsing and formatting of dates, and supplies the current time from the
 * system or from a virtual clock. Sums are worked out in 128 bits and then clamped, so spans stop
 * at the limits of int64_t and dates at 0 and kMaxTicks. Calendar fields come from the count of
 * days, shifted between year 1 and the Unix epoch.
 */
#include "engine/core/date_time.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr int64_t kSecond = TimeSpan::kTicksPerSecond;
constexpr int64_t kMillisecond = kSecond / 1000;
constexpr int64_t kDay = 86400 * kSecond;
// Days from 1 January of year 1 to 1 January 1970: 719162.
constexpr int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / kDay;
// Can't be mistaken for a date, since DateOf yields nothing below 0.
constexpr int64_t kRealTime = -1;

std::atomic<int64_t> virtualTicks = kRealTime;

TimeSpan SpanOf(__int128 ticks) { return {static_cast<int64_t>(std::clamp<__int128>(ticks, INT64_MIN, INT64_MAX))}; }
DateTime DateOf(__int128 ticks) { return {static_cast<int64_t>(std::clamp<__int128>(ticks, 0, DateTime::kMaxTicks))}; }

std::chrono::year_month_day Calendar(DateTime date) {
  return std::chrono::sys_days(std::chrono::days(date.ticks / kDay - kUnixEpochDay));
}

// Reads ".1234567" off the front of the text.
TimeSpan TakeFraction(std::string_view& text) {
  TimeSpan fraction;
  if (!text.starts_with('.')) return fraction;
  text.remove_prefix(1);
  // The first digit is worth 1,000,000 ticks, so ".5" gives 5,000,000. From the eighth digit on
  // the unit is 0: the digits are consumed but add nothing.
  for (int64_t unit = kSecond / 10; !text.empty() && text[0] >= '0' && text[0] <= '9'; unit /= 10) {
    fraction.ticks += (text[0] - '0') * unit;
    text.remove_prefix(1);
  }
  return fraction;
}

std::optional<TimeSpan> ParseZone(std::string_view text) {
  // A text without a zone is taken as UTC.
  if (text.empty() || text == "Z") return TimeSpan();
  char sign = 0;
  unsigned hours = 0, minutes = 0;
  // "+02:00" gives 120 minutes. The colon is required, so "+0200" is refused.
  if (std::sscanf(std::string(text).c_str(), "%c%2u:%2u", &sign, &hours, &minutes) != 3) return std::nullopt;
  if (sign != '+' && sign != '-') return std::nullopt;
  return TimeSpan::FromMinutes((sign == '-' ? -1.0 : 1.0) * (hours * 60 + minutes));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  if (std::isnan(seconds)) return {};
  // Clamped before the multiplication, because converting a double that is too large for the
  // integer is undefined. 1e15 seconds are 1e22 ticks, which fit 128 bits, and SpanOf cuts them to
  // 64.
  return SpanOf(static_cast<__int128>(std::round(std::clamp(seconds, -1e15, 1e15) * kSecond)));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const { return SpanOf(__int128{ticks} + other.ticks); }
TimeSpan TimeSpan::operator-(TimeSpan other) const { return SpanOf(__int128{ticks} - other.ticks); }

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  const __int128 days = date.time_since_epoch().count() + kUnixEpochDay;
  // Plain sums, so hour 24 becomes midnight of the next day.
  return DateOf((((days * 24 + hour) * 60 + minute) * 60 + second) * kSecond);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) { return DateOf(kUnixEpochTicks + __int128{seconds} * kSecond); }

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  return DateOf(kUnixEpochTicks + __int128{milliseconds} * kMillisecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // sscanf needs a terminating zero, which a string_view needn't have.
  const std::string terminated(text);
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int length = 0;
  // Each %n notes how far the reading got: 10 after the date, 16 after the minutes, 19 after the
  // seconds. A broken time such as "T17" leaves it at 10, and ParseZone then refuses the rest.
  std::sscanf(terminated.c_str(), "%4u-%2u-%2u%n%*1[T ]%2u:%2u%n:%2u%n", &year, &month, &day, &length, &hour, &minute,
              &length, &second, &length);
  if (length == 0 || year < 1 || year > 9999 || month > 12 || day > 31 || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  // Catches what the ranges above let through, such as 30 February or month 0.
  if (!(std::chrono::year(year) / month / day).ok()) return std::nullopt;

  text.remove_prefix(length);
  const TimeSpan fraction = TakeFraction(text);
  const auto zone = ParseZone(text);
  if (!zone) return std::nullopt;
  // The zone is subtracted to reach UTC: 17:30+02:00 becomes 15:30.
  return FromDate(year, month, day, hour, minute, second) + fraction - *zone;
}

// Both sides are divided before subtracting, which rounds down before 1970 too: half a second
// before the epoch is -1, where dividing the difference would give 0.
int64_t DateTime::UnixSeconds() const { return ticks / kSecond - kUnixEpochTicks / kSecond; }
int64_t DateTime::UnixMilliseconds() const { return ticks / kMillisecond - kUnixEpochTicks / kMillisecond; }
int DateTime::Year() const { return static_cast<int>(Calendar(*this).year()); }
int DateTime::Month() const { return static_cast<unsigned>(Calendar(*this).month()); }
int DateTime::Day() const { return static_cast<unsigned>(Calendar(*this).day()); }
int DateTime::DayOfYear() const { return (*this - FromDate(Year(), 1, 1)).Days() + 1; }
// Day 0, 1 January of year 1, was a Monday, hence the 1.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks / kDay + 1) % 7); }
DateTime DateTime::Date() const { return {ticks - ticks % kDay}; }
DateTime DateTime::operator+(TimeSpan span) const { return DateOf(__int128{ticks} + span.ticks); }

DateTime DateTime::ToLocal() const {
  const std::time_t time = UnixSeconds();
  std::tm local{};
  // The offset is the one in force at that moment, daylight saving included. If it can't be found,
  // the date stays in UTC.
  return !WallClock::IsVirtual() && localtime_r(&time, &local) ? AddSeconds(local.tm_gmtoff) : *this;
}

std::string DateTime::ToIso() const {
  const TimeSpan time = TimeOfDay();
  std::string fraction = fmt::format(".{:07}", ticks % kSecond);
  // ".5000000" becomes ".5". For a whole second nothing but dots and zeros is found, npos + 1 is
  // 0, and the entire fraction goes.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                     time.Seconds(), fraction);
}

namespace WallClock {

DateTime Now() {
  if (IsVirtual()) return {virtualTicks};
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return {DateTime::kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

void UseVirtualTime(DateTime start) { virtualTicks = start.ticks; }

bool IsVirtual() { return virtualTicks != kRealTime; }

void Skip(TimeSpan span) {
  // Real time can't be skipped. The sum is clamped to valid dates, so it can't turn into
  // kRealTime.
  if (IsVirtual()) virtualTicks = (Now() + span).ticks;
}

}  // namespace WallClock
