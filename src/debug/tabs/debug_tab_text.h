// The small readings and writings that the debug tabs share: flags and lists shown as text, typed numbers taken in,
// and an enumeration's names as a dropdown's options.
#pragma once

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace DebugTabText {

inline std::string TrueOrFalse(bool value) { return value ? "True" : "False"; }

template <class List>
std::string Joined(const List& items, const std::string& separator) {
  std::string text;
  for (const auto& item : items) {
    if (!text.empty()) text += separator;
    if constexpr (std::is_convertible_v<decltype(item), std::string>)
      text += item;
    else
      text += fmt::format("{}", item);
  }
  return text;
}

// A whole number, all of the text and in range; else the field keeps what it held.
template <class Number>
bool ReadNumber(const std::string& text, Number& field) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  field = value;
  return true;
}

template <class E>
std::vector<std::string> EnumOptions() {
  std::vector<std::string> options;
  for (const E value : EnumValues<E>()) options.push_back(EnumName(value));
  return options;
}

}  // namespace DebugTabText
