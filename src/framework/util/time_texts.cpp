#include "framework/util/time_texts.h"

#include "engine/core/not_built.h"

auto StringToDatetime(std::string_view text) -> DateTime {
  NOT_BUILT();
  return {};
}

auto StartOfWeek(DateTime dateTime, DayOfWeek startOfWeek) -> DateTime {
  NOT_BUILT();
  return {};
}

bool GetBiggestComponent(TimeSpan span, int& value, DateTimeComponent& component) {
  NOT_BUILT();
  return {};
}

std::string ToPrettySimpleTime(TimeSpan span, int mspace, bool useColon, bool useSizeAdjustedCopy) {
  NOT_BUILT();
  return {};
}

std::string ToPrettySimpleTime(int64_t milliseconds, int mspace, bool useColon) {
  NOT_BUILT();
  return {};
}

std::string ToShortTimeString(TimeSpan span, bool shrink, int mspace) {
  NOT_BUILT();
  return {};
}

std::string ToShortTimeStringWithDays(TimeSpan span) {
  NOT_BUILT();
  return {};
}

std::string ToPrettyTimeString1(TimeSpan span, bool twoComponents, DateTimeComponent biggestDateTimeComponent) {
  NOT_BUILT();
  return {};
}

std::string TimeUtil::MilliSecondToStringDate(int64_t ms, std::string_view format) {
  NOT_BUILT();
  return {};
}

std::string TimeUtil::TimeToString(int64_t ms, bool isLongFormat, bool enableDay, int count, bool addSpace) {
  NOT_BUILT();
  return {};
}

std::string TimeUtil::TimeToStringHour(int64_t ms) {
  NOT_BUILT();
  return {};
}

std::string TimeUtil::TimeToHour(int64_t ms) {
  NOT_BUILT();
  return {};
}
