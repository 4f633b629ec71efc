// Unix times, date arithmetic and the texts of countdowns.
#pragma once

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/fields.h"

ENUM(DateTimeComponent, None, Second, Minute, Hour, Day, Week, Month);
ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

inline constexpr DateTime UnixEpoch{DateTime::kUnixEpochTicks};

inline DateTime FromUnixTimestamp(int64_t seconds) { return DateTime::FromUnixSeconds(seconds); }
// For stored times, where 0 means unset: that gives the earliest date.
inline DateTime ToDateTime(int64_t seconds) { return seconds < 1 ? DateTime() : FromUnixTimestamp(seconds); }
inline int64_t ToUnixTimestamp(DateTime time) { return (time - UnixEpoch).ticks / TimeSpan::kTicksPerSecond; }
// Exactly "2026-12-26T17:30:00.000Z"; throws std::invalid_argument for anything else.
DateTime StringToDatetime(std::string_view text);

inline DateTime Min(DateTime a, DateTime b) { return std::min(a, b); }
inline DateTime Max(DateTime a, DateTime b) { return std::max(a, b); }
inline TimeSpan Min(TimeSpan a, TimeSpan b) { return std::min(a, b); }
inline TimeSpan Max(TimeSpan a, TimeSpan b) { return std::max(a, b); }
inline TimeSpan ZeroOrMore(TimeSpan span) { return std::max(span, TimeSpan()); }
DateTime StartOfWeek(DateTime dateTime, DayOfWeek startOfWeek);
// The first of days, hours, minutes and seconds that is at least 1.
bool GetBiggestComponent(TimeSpan span, int& value, DateTimeComponent& component);
// The zeros go in front of a minus sign too. Always true.
bool AppendZeroPaddedInteger(int number, int len, std::string& builder);

// The usual countdown, in its two largest units: "2d 3h", "01h 05m", or with a colon "01:05".
// From 1 up, mspace is a fixed width for every character, so that ticking digits do not jiggle.
std::string ToPrettySimpleTime(TimeSpan span, int mspace = 0, bool useColon = false, bool useSizeAdjustedCopy = false);
// The same, never padded.
std::string ToPrettySimpleTime(int64_t milliseconds, int mspace = 0, bool useColon = false);
// "02:03:04", whole days left out; shrink drops zero hours.
std::string ToShortTimeString(TimeSpan span, bool shrink = false, int mspace = 0);
std::string ToShortTimeStringWithDays(TimeSpan span);
// "1w 1d", with English unit letters in every language.
std::string ToPrettyTimeString1(TimeSpan span, bool twoComponents = false,
                                DateTimeComponent biggestDateTimeComponent = DateTimeComponent::None);

namespace TimeUtil {

inline constexpr int64_t secondMS = 1000, minuteMS = 60 * secondMS, hourMS = 60 * minuteMS, dayMS = 24 * hourMS;

using ::StringToDatetime;
// The format may hold yyyy, yy, MM, dd, HH, mm, ss and fff.
std::string MilliSecondToStringDate(int64_t ms, std::string_view format);
// The long format is "1d5h", in at most `count` units; the short one is a clock.
std::string TimeToString(int64_t ms, bool isLongFormat, bool enableDay, int count, bool addSpace);
inline std::string ToTimeLongString(int64_t ms, bool useSpace = false) {
  return TimeToString(ms, true, true, 2, useSpace);
}
inline std::string ToTimeShortString(int64_t ms) { return TimeToString(ms, true, false, 2, false); }
std::string TimeToStringHour(int64_t ms);  // "25:01:01"
std::string TimeToHour(int64_t ms);        // "1.500"

}  // namespace TimeUtil
