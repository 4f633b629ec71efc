/*
 * Writes time spans and instants as display text, and reads timestamps of one strict shape.
 * Countdowns choose two neighbouring units and either join them with a colon or fill them into
 * translated copy. The other writers use fixed patterns: some take a span's parts, while the
 * millisecond functions divide by the unit lengths themselves.
 */
#include "framework/util/time_texts.h"

#include "framework/copy/copy_manager.h"

using namespace TimeUtil;

namespace {

constexpr int kDaysInWeek = 7, kDaysInMonth = 30;

struct Unit {
  std::string_view copyKey;
  int64_t value;
};

// A spacing below 1 leaves the text without a tag.
std::string Monospaced(int mspace, std::string text) {
  return mspace >= 1 ? fmt::format("<mspace={}>{}", mspace, text) : text;
}

struct CountdownStyle {
  bool useColon;
  bool padded;
  bool sizeAdjusted;

  std::string Write(Unit unit) const {
    // Width 1 pads nothing, so 5 is "05" when padded and "5" when not.
    const std::string number = fmt::format("{:0{}}", unit.value, padded ? 2 : 1);
    if (useColon) return number;
    // The copy receives the finished text of the number, so the padding survives the formatting.
    return Format(Zoq::Copy()->GetCopy(fmt::format("{}{}", unit.copyKey, sizeAdjusted ? "_SizeAdjusted" : "")), number);
  }
  std::string Write(Unit first, Unit second) const { return Write(first) + (useColon ? ':' : ' ') + Write(second); }
};

std::string Countdown(TimeSpan span, CountdownStyle style) {
  const bool over = span.ticks <= 0;
  span = ZeroOrMore(span);
  const Unit days{"Timer_General_Day_Short", span.Days()}, hours{"Timer_General_Hour", span.Hours()};
  const Unit minutes{"Timer_General_Minute", span.Minutes()}, seconds{"Timer_General_Second", span.Seconds()};

  // A finished countdown shows hours and minutes, padded with a colon and plain in words, whatever
  // padding the caller asked for.
  if (over) style.padded = style.useColon;
  if (days.value > 0) style.padded = false;
  // The largest unit present decides the pair, and the smaller rest is dropped: 3,700 seconds have
  // an hour, so they show 1 hour and 1 minute without the 40 seconds.
  if (days.value > 0) return style.Write(days, hours);
  return over || hours.value > 0 ? style.Write(hours, minutes) : style.Write(minutes, seconds);
}

// The forced unit, if the span holds at least one of it; else the largest that it does hold.
DateTimeComponent LeadingUnit(TimeSpan span, DateTimeComponent forced) {
  using enum DateTimeComponent;
  // Minute and hour are tested against the whole span, so a span of several days can still be
  // forced into them. The caller must then count the days in.
  if (forced == Minute && span.TotalMinutes() >= 1) return Minute;
  if (forced == Hour && span.TotalHours() >= 1) return Hour;
  if (forced == Day && span.Days() >= 1) return Day;
  // A forced week skips the month, so 40 days read as 5 weeks and 5 days.
  if (span.Days() >= kDaysInMonth && forced != Week) return Month;
  if (span.Days() >= kDaysInWeek) return Week;
  if (span.Days() >= 1) return Day;
  if (span.Hours() >= 1) return Hour;
  return span.Minutes() >= 1 ? Minute : Second;
}

std::string LongTimeText(int64_t ms, bool enableDay, int count, bool addSpace) {
  // Without days, their time stays in the hours: 25 hours give "25h" instead of "1d1h".
  const std::pair<int64_t, char> units[] = {{enableDay ? ms / dayMS : 0, 'd'},
                                            {(enableDay ? ms % dayMS : ms) / hourMS, 'h'},
                                            {ms % hourMS / minuteMS, 'm'},
                                            {ms % minuteMS / secondMS, 's'}};
  const std::string_view space = addSpace ? " " : "";
  std::string text;
  for (const auto& [value, letter] : units) {
    // Empty units are skipped and do not use up the count: with a count of 2, one day, five
    // minutes and nine seconds give "1d5m". Days are written even when the count is zero.
    if (value <= 0 || (count <= 0 && letter != 'd')) continue;
    text += fmt::format("{}{}{}{}", value, space, letter, letter == 's' ? "" : space);
    --count;
  }
  return text;
}

std::string MinutesAndSeconds(int64_t ms) {
  // Whole hours are dropped here, so a caller with an hour or more must write them itself.
  return fmt::format("{:02}:{:02}", ms % hourMS / minuteMS, ms % minuteMS / secondMS);
}

}  // namespace

DateTime StringToDatetime(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00.000Z";
  const auto fits = [](char actual, char shape) {
    return shape == '0' ? actual >= '0' && actual <= '9' : actual == shape;
  };
  // A '0' in the shape stands for any digit, and the lengths must match too. A text without
  // milliseconds therefore never reaches Parse, and both kinds of failure end in the same
  // exception.
  const auto time = std::ranges::equal(text, kShape, fits) ? DateTime::Parse(text) : std::nullopt;
  if (!time) throw std::invalid_argument(fmt::format("\"{}\" is not a timestamp", text));
  return *time;
}

DateTime StartOfWeek(DateTime dateTime, DayOfWeek startOfWeek) {
  // Adding a week before the remainder keeps the result from going negative. If the day is 0 and
  // the week starts on 1, that is 6 days back; the starting day itself goes back 0.
  return dateTime.Date().AddDays(-((kDaysInWeek + dateTime.DayOfWeek() - ToInt(startOfWeek)) % kDaysInWeek));
}

bool GetBiggestComponent(TimeSpan span, int& value, DateTimeComponent& component) {
  using enum DateTimeComponent;
  const std::pair<int, DateTimeComponent> parts[] = {
      {span.Days(), Day}, {span.Hours(), Hour}, {span.Minutes(), Minute}, {span.Seconds(), Second}};
  // The parts run from largest to smallest, so the first one of at least 1 wins: 90 minutes give 1
  // and Hour. A span under a second gives 0, None and false.
  const auto* found =
      std::find_if(std::begin(parts), std::end(parts), [](const auto& part) { return part.first >= 1; });
  std::tie(value, component) = found == std::end(parts) ? std::pair(0, None) : *found;
  return component != None;
}

bool AppendZeroPaddedInteger(int number, int len, std::string& builder) {
  // Widening comes first because the absolute value of the lowest int does not fit an int. A
  // number longer than len is written in full.
  const auto digits = static_cast<int>(fmt::formatted_size("{}", std::abs(int64_t{number})));
  builder.append(std::max(len - digits, 0), '0').append(std::to_string(number));
  return true;
}

std::string ToPrettySimpleTime(TimeSpan span, int mspace, bool useColon, bool useSizeAdjustedCopy) {
  return Monospaced(mspace, Countdown(span, {useColon, true, useSizeAdjustedCopy}));
}

std::string ToPrettySimpleTime(int64_t milliseconds, int mspace, bool useColon) {
  const TimeSpan span = TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
  return Monospaced(mspace, Countdown(span, {useColon, false, false}));
}

std::string ToShortTimeString(TimeSpan span, bool shrink, int mspace) {
  std::string text;
  // Shrinking drops the hours when they are zero: 5 minutes and 9 seconds give "05:09" instead of
  // "00:05:09". Whole days are not shown.
  if (!shrink || span.Hours() != 0) {
    AppendZeroPaddedInteger(span.Hours(), 2, text);
    text += ':';
  }
  if (span.Minutes() >= 0 && span.Seconds() >= 0) text += fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
  return Monospaced(mspace, text);
}

std::string ToShortTimeStringWithDays(TimeSpan span) {
  std::string text = span.Days() > 0 ? fmt::format("{:02}:", span.Days()) : "";
  for (const int part : {span.Hours(), span.Minutes(), span.Seconds()}) {
    AppendZeroPaddedInteger(part, 2, text);
    text += ':';
  }
  // Each part leaves a colon behind, so the last one is removed; the loop has run three times, so
  // the text cannot be empty.
  text.pop_back();
  return text;
}

std::string ToPrettyTimeString1(TimeSpan span, bool twoComponents, DateTimeComponent biggestDateTimeComponent) {
  // Both patterns receive both values; the one-part pattern simply does not use the second.
  const auto write = [&](std::string_view one, std::string_view two, int64_t first, int64_t second) {
    return Format(twoComponents ? two : one, first, second);
  };
  const int days = span.Days();
  // Hours include the days, so a forced unit loses nothing: 2 days and 3 hours forced into hours
  // give 51.
  const int64_t hours = int64_t{days} * 24 + span.Hours();
  switch (LeadingUnit(span, biggestDateTimeComponent)) {
    // A month counts as 30 days here, so 65 days are 2 months and 5 days.
    case DateTimeComponent::Month: return write("{0} months", "{0}m {1}d", days / kDaysInMonth, days % kDaysInMonth);
    case DateTimeComponent::Week: return write("{0}w", "{0}w {1}d", days / kDaysInWeek, days % kDaysInWeek);
    case DateTimeComponent::Day: return write("{0}d", "{0}d {1:00}h", days, span.Hours());
    case DateTimeComponent::Hour: return write("{0}h", "{0}h {1:00}m", hours, span.Minutes());
    case DateTimeComponent::Minute: return write("{0}m", "{0}m {1:00}s", hours * 60 + span.Minutes(), span.Seconds());
    default:
      return write("{0}s", "{0}s {1:000}ms", span.Seconds(), static_cast<int64_t>(span.TotalMilliseconds()) % secondMS);
  }
}

std::string TimeUtil::MilliSecondToStringDate(int64_t ms, std::string_view format) {
  const DateTime date = DateTime::FromUnixMilliseconds(ms);
  const TimeSpan time = date.TimeOfDay();
  // "yyyy" must come before "yy", which would otherwise match each half of it. The length of a
  // placeholder is also the width its value is padded to.
  const std::pair<std::string_view, int64_t> fields[] = {
      {"yyyy", date.Year()},  {"yy", date.Year() % 100},
      {"MM", date.Month()},   {"dd", date.Day()},
      {"HH", time.Hours()},   {"mm", time.Minutes()},
      {"ss", time.Seconds()}, {"fff", static_cast<int64_t>(time.TotalMilliseconds()) % secondMS}};
  std::string text(format);
  for (const auto& [place, value] : fields) text = Replace(text, place, fmt::format("{:0{}}", value, place.size()));
  return text;
}

std::string TimeUtil::TimeToString(int64_t ms, bool isLongFormat, bool enableDay, int count, bool addSpace) {
  // Anything below a second, negative values included, gets a fixed text, so the code below sees
  // at least one second.
  if (ms < secondMS) return isLongFormat ? "0 s" : "00:00:00";
  if (isLongFormat) return LongTimeText(ms, enableDay, count, addSpace);
  return ms >= hourMS ? TimeToStringHour(ms) : MinutesAndSeconds(ms);
}

std::string TimeUtil::TimeToStringHour(int64_t ms) {
  // Hours do not wrap into days: 25 hours give "25:00:00".
  return fmt::format("{:02}:{}", ms / hourMS, MinutesAndSeconds(ms));
}

// The division is done in double to keep the fraction: 5,400,000 ms give "1.500".
std::string TimeUtil::TimeToHour(int64_t ms) { return fmt::format("{:.3f}", static_cast<double>(ms) / hourMS); }
