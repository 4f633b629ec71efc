// Reads, random picks, keyed sorts and moves for vectors, deques and arrays.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

// The element type without const or reference, so the helpers that return it hand out copies or
// moved values, not references into the list.
template <class List>
using ElementOf = std::ranges::range_value_t<List>;

// Anything convertible to std::string_view is excluded, so strings do not match this template.
template <std::ranges::sized_range List>
  requires(!std::convertible_to<List, std::string_view>)
bool IsNullOrEmpty(const List& list) {
  return std::ranges::empty(list);
}

// --- Reading

template <class List>
std::optional<ElementOf<List>> GetByIndex(const List& list, int index) {
  // std::ssize is signed, so the index is compared without turning a negative one into a huge
  // number.
  if (index < 0 || index >= std::ssize(list)) return std::nullopt;
  return list[index];
}

// An empty list asks for index -1, which GetByIndex answers with nothing.
template <class List>
std::optional<ElementOf<List>> GetLast(const List& list) {
  return GetByIndex(list, static_cast<int>(list.size()) - 1);
}

// A default element for an empty list; throws for a negative index.
template <class List>
ElementOf<List> GetByIndexOrLast(const List& list, int index) {
  if (list.empty()) return {};
  // With three elements, index 5 gives the last one. A negative index goes to at(), where it
  // becomes a huge unsigned number and throws.
  return index >= std::ssize(list) ? list.back() : list.at(index);
}

// Takes from the back, while Dequeue takes from the front. An empty list is left as it is and
// gives def.
template <class List>
ElementOf<List> Pop(List& list, ElementOf<List> def = {}) {
  if (list.empty()) return def;
  ElementOf<List> last = std::move(list.back());
  list.pop_back();
  return last;
}

template <class List>
ElementOf<List> Dequeue(List& list, ElementOf<List> def = {}) {
  if (list.empty()) return def;
  ElementOf<List> first = std::move(list.front());
  // Erasing at the front works for vectors as well as deques, but in a vector it shifts all the
  // remaining elements.
  list.erase(list.begin());
  return first;
}

template <class List>
bool EqualsSequence(const List& first, const List& other) {
  return std::ranges::equal(first, other);
}

// --- Chance

template <class List>
ElementOf<List> GetRandom(const List& list, ElementOf<List> defaultValue = {}) {
  // The upper bound is exclusive: three elements draw index 0, 1 or 2.
  return list.empty() ? defaultValue : list[Random::Range(0, static_cast<int>(list.size()))];
}

// Among those that the selector accepts.
template <class List, std::predicate<const ElementOf<List>&> Selector>
ElementOf<List> GetRandom(const List& list, Selector selector, ElementOf<List> defaultValue = {}) {
  std::vector<ElementOf<List>> accepted;
  std::copy_if(list.begin(), list.end(), std::back_inserter(accepted), selector);
  // When nothing was accepted, this call sees an empty list and returns the default.
  return GetRandom(accepted, std::move(defaultValue));
}

// Nothing when the weights add up to 0.
template <class List, class WeightGetter>
std::optional<ElementOf<List>> GetRandomWeighted(const List& list, WeightGetter weightGetter) {
  double total = 0;
  for (const auto& element : list) total += std::invoke(weightGetter, element);
  if (total == 0) return std::nullopt;

  // Walks the weights until the drawn share is used up. With weights 1, 3 and 6 and a draw of
  // 0.35, remaining starts at 3.5, falls to 2.5 and then to -0.5, so the second element is picked.
  // Weights must not be negative, or the shares no longer match them.
  double remaining = total * Random::Value();
  for (const auto& element : list) {
    remaining -= std::invoke(weightGetter, element);
    if (remaining <= 0) return element;
  }
  return std::nullopt;
}

template <class List>
void Shuffle(List& list) {
  // Settles the places from the back: the last open place swaps with a random one among itself and
  // those before it. A list of n elements uses n - 1 draws, so changing the loop changes the order
  // that a given seed produces.
  for (int count = static_cast<int>(list.size()); count > 1; --count) {
    std::iter_swap(list.begin() + Random::Range(0, count), list.begin() + count - 1);
  }
}

// --- Keys

// The earliest element with the best key. Null elements are skipped, and an empty list gives a default one.
template <class List, class Selector, class Comparer = std::less<>>
ElementOf<List> GetMin(const List& list, Selector selector, Comparer comparer = {}) {
  ElementOf<List> result{};
  std::optional<std::decay_t<std::invoke_result_t<Selector&, const ElementOf<List>&>>> best;
  for (const auto& element : list) {
    // The null test is compiled only for raw pointers and types with an operator->, since other
    // elements, such as plain structs, may not support it.
    if constexpr (requires { element.operator->(); } || std::is_pointer_v<ElementOf<List>>) {
      if (!element) continue;
    }
    auto key = std::invoke(selector, element);
    // An equal key does not replace the best one, which is what keeps the earliest: keys 3, 1, 1
    // give the second element.
    if (best && !comparer(key, *best)) continue;
    best = std::move(key);
    result = element;
  }
  return result;
}

// Swapping the comparer's arguments turns the smallest into the largest, while ties still go to
// the earliest element and null ones are still skipped.
template <class List, class Selector, class Comparer = std::less<>>
ElementOf<List> GetMax(const List& list, Selector selector, Comparer comparer = {}) {
  return GetMin(list, selector, [&](const auto& a, const auto& b) { return comparer(b, a); });
}

// Sorts by a key that is computed once for each element. Ties keep their order, and a NaN key comes first.
template <class List, std::invocable<const ElementOf<List>&> KeyOf>
void SmartSort(List& list, KeyOf keyOf, bool reverse = false) {
  using Key = std::decay_t<std::invoke_result_t<KeyOf&, const ElementOf<List>&>>;
  std::vector<std::pair<Key, ElementOf<List>>> keyed;
  keyed.reserve(list.size());
  // Elements are copied beside their keys, so the sort never calls keyOf again; a costly or random
  // key stays consistent throughout.
  for (const auto& element : list) keyed.emplace_back(std::invoke(keyOf, element), element);

  std::stable_sort(keyed.begin(), keyed.end(), [reverse](const auto& a, const auto& b) {
    if constexpr (std::is_floating_point_v<Key>) {
      // A NaN goes before every number, in reverse order too, and two NaNs count as equal. A plain
      // < would break the strict weak ordering that std::stable_sort requires.
      if (std::isnan(a.first) || std::isnan(b.first)) return !std::isnan(b.first);
    }
    // Reversing swaps the operands instead of flipping the result, so equal keys keep their
    // original order in both directions.
    return reverse ? b.first < a.first : a.first < b.first;
  });
  std::transform(keyed.begin(), keyed.end(), list.begin(), [](auto& entry) { return std::move(entry.second); });
}

// An object that gives SmartSort its keys.
template <class T, class Key>
struct SortKeySource {
  virtual ~SortKeySource() = default;
  virtual Key GetValue(const T& source) const = 0;
};
template <class T>
using IComparableValue = SortKeySource<T, float>;  // Compared in whole tenths.
template <class T>
using IIntComparableValue = SortKeySource<T, int32_t>;
template <class T>
using ILongComparableValue = SortKeySource<T, int64_t>;

template <class List, class Key>
void SmartSort(List& list, const SortKeySource<ElementOf<List>, Key>& comparableValue, bool reverse = false) {
  const auto keyOf = [&](const ElementOf<List>& element) {
    const Key value = comparableValue.GetValue(element);
    if constexpr (std::is_floating_point_v<Key>) {
      // Keys of 2.31 and 2.37 both become 23 and so tie, keeping their order, while 2.5 becomes
      // 25. A NaN is turned into 0 here, so it sorts among the numbers instead of coming first.
      return std::isnan(value) ? 0 : std::trunc(value * 10);
    } else {
      return value;
    }
  };
  SmartSort(list, keyOf, reverse);
}

// --- Changing

template <class List, std::predicate<const ElementOf<List>&> Predicate>
bool Remove(List& list, Predicate predicate) {
  // Removes every match, not just the first, and tells whether there was one.
  return std::erase_if(list, predicate) > 0;
}

// The values must not be the list itself, because inserting a vector's or deque's own range into
// it is undefined.
template <class List, class Values>
void AddRange(List& list, const Values& values) {
  list.insert(list.end(), std::begin(values), std::end(values));
}

template <class List>
void Reverse(List& list) {
  std::reverse(list.begin(), list.end());
}

// Moves one element. False when there is no such element, or nowhere to move it to.
template <class List>
bool SetIndex(List& list, int currentIndex, int desiredIndex) {
  // This test comes before the one that throws, so a missing element, such as the -1 from IndexOf,
  // gives false and not an exception.
  if (list.size() < 2 || currentIndex < 0 || currentIndex >= std::ssize(list)) return false;
  if (desiredIndex < 0 || desiredIndex >= std::ssize(list)) throw std::out_of_range("SetIndex: no such place");
  ElementOf<List> moved = std::move(list[currentIndex]);
  list.erase(list.begin() + currentIndex);
  // The desired index counts in the finished list: moving index 0 to 2 in a, b, c, d first leaves
  // b, c, d and then gives b, c, a, d.
  list.insert(list.begin() + desiredIndex, std::move(moved));
  return true;
}

template <class List>
bool SetFirst(List& list, int currentIndex) {
  return SetIndex(list, currentIndex, 0);
}

// For an empty list the target would be -1, but SetIndex returns false for fewer than two elements
// before it checks the target.
template <class List>
bool SetLast(List& list, int currentIndex) {
  return SetIndex(list, currentIndex, static_cast<int>(list.size()) - 1);
}

// -1 when the list does not hold the item.
template <class List>
int IndexOf(const List& list, const ElementOf<List>& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// For a list of integers the argument is an index.
template <class List>
  requires(!std::integral<ElementOf<List>>)
bool SetFirst(List& list, const ElementOf<List>& item) {
  // An absent item becomes index -1, which SetIndex rejects with false, leaving the list
  // unchanged.
  return SetFirst(list, IndexOf(list, item));
}

template <class List>
  requires(!std::integral<ElementOf<List>>)
bool SetLast(List& list, const ElementOf<List>& item) {
  return SetLast(list, IndexOf(list, item));
}

// Only ever shortens; true when it did.
template <class List>
bool SetCount(List& list, int newCount) {
  // A negative count is treated as 0, so it empties the list. A count at or above the present size
  // changes nothing.
  const bool shortens = std::ssize(list) > std::max(newCount, 0);
  if (shortens) list.erase(list.begin() + std::max(newCount, 0), list.end());
  return shortens;
}

// --- Lists that may not exist yet

template <class List>
void ClearOrNew(std::optional<List>& list) {
  // Always leaves an empty list in place, whether or not there was one before.
  list.emplace();
}

// Does not create a missing list: the value is dropped and the result is false. AddOrNew creates
// it instead.
template <class List>
bool TryAdd(std::optional<List>& list, ElementOf<List> value) {
  if (list) list->push_back(std::move(value));
  return list.has_value();
}

template <class List>
void AddOrNew(std::optional<List>& list, ElementOf<List> value) {
  if (!list) list.emplace();
  list->push_back(std::move(value));
}
