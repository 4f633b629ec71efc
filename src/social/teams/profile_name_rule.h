// What a profile name may be: 5 to 15 characters as a phone counts them (UTF-16 units), each a letter of any script,
// a combining mark, a digit or a joining stroke such as the underscore.
#pragma once

#include <string_view>

namespace ProfileNameRule {

inline constexpr int kShortest = 5;
inline constexpr int kLongest = 15;

int Utf16Length(std::string_view utf8);
bool IsWordOnly(std::string_view utf8);

}  // namespace ProfileNameRule
