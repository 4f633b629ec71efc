/*
 * Gives an enumeration's values their names by reading the text of its enumerator list and
 * numbering it as the compiler does. Searches return the first match, so of two names for one
 * value NameOf gives the earlier.
 */
#include "engine/core/fields.h"

#include "engine/core/text.h"

EnumNames::EnumNames(std::string_view enumerators) {
  int32_t next = 0;
  for (const std::string& enumerator : Split(enumerators, ',')) {
    const auto sides = Split(enumerator, '=');
    if (Trim(sides[0]).empty()) continue;
    if (sides.size() > 1) {
      // In "A = 3, B, C = A" the name A is already stored, so C becomes 3 instead of reaching
      // stoll.
      const auto earlier = ValueOf(Trim(sides[1]));
      next = earlier ? *earlier : static_cast<int32_t>(std::stoll(sides[1], nullptr, 0));
    }
    entries_.push_back({std::string(Trim(sides[0])), next});
    // The sum is 64 bits wide so that INT32_MAX plus one does not overflow.
    next = static_cast<int32_t>(int64_t{next} + 1);
  }
}

std::string EnumNames::NameOf(int32_t value) const {
  const auto found = std::ranges::find(entries_, value, &Entry::value);
  return found != entries_.end() ? found->name : std::to_string(value);
}

std::optional<int32_t> EnumNames::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found != entries_.end() ? std::optional(found->value) : std::nullopt;
}
