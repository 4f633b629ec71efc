// Every number of the save is read into its range by one rule, walked through the save's field lists, so that a field
// added to a record is covered the day it is added.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct UserData;

namespace save_ranges {

// What a number may hold. A value outside reads as the nearest end, or as `otherwise` where one is given.
struct Range {
  int64_t least, most;
  std::optional<int64_t> otherwise;
};

// The range of the number at that path, as "Progress.Attempts[]" for each of a list's or a map's entries. A count, a
// balance or a position holds nothing below zero, and at most half of what its type holds, so that a value near the
// top saturates there and what one win or one session adds to it never wraps below nothing. The few numbers that
// count from one, or that hold a mark below zero, are named in save_ranges.cpp with their own ranges.
Range RangeOf(std::string_view path, int64_t typeLeast, int64_t typeMost);

// Each number of the record, with its path and range.
void ForEachNumber(UserData& user, const std::function<void(const std::string& path, int64_t value, Range)>& visit);

// Reads every number of the record into its range, and every fraction below nothing as nothing, and logs each that was
// not. The number of values moved.
int ReadIntoRanges(UserData& user);

}  // namespace save_ranges
