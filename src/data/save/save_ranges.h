// Every number of the save is read into its range by one rule, walked through the save's field lists, so that a field
// added to a record is covered the day it is added.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/field_types.h"

struct UserData;

namespace save_ranges {

// What a whole number may hold. A value outside reads as the nearest end.
struct Range {
  int64_t least, most;
};

// The range of the whole number at that path, as "Progress.Attempts[]" for each of a list's or a map's entries, whose
// type holds `type`. A count, a balance or a position holds nothing below zero, and at most half of what its type
// holds, so that a value near the top saturates there and what one win or one session adds to it never wraps below
// nothing. The few numbers that count from one, that hold a mark below zero, or that are no amount at all (a hash of a
// name) are named in save_ranges.cpp with their own ranges.
Range RangeOf(std::string_view path, FieldType::Limits type);

// Each whole number of the record, an enumeration's too, with its path and its type.
void ForEachNumber(UserData& user,
                   const std::function<void(const std::string& path, const FieldType& type, int64_t value)>& visit);

// Reads every whole number of the record into its range, every enumeration that holds a value it does not name as a
// new record's, and every fraction below nothing as nothing, and logs each that was not. The number of values moved.
int ReadIntoRanges(UserData& user);
// The same for any record, beside one of its type just made, whose enumerations hold their defaults.
int ReadIntoRanges(const FieldType& type, void* record, void* made);

}  // namespace save_ranges
