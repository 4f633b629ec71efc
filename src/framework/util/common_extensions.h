// Small operations on callbacks, optional values and collections that belong to no feature.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/random.h"

// Calls a copy, so the callback may replace itself. False when it is not set.
template <class... Parameters, class... Args>
bool TryInvoke(std::function<void(Parameters...)> action, Args&&... args) {
  if (action) action(std::forward<Args>(args)...);
  return static_cast<bool>(action);
}

template <class T>
bool TryGetValue(const std::optional<T>& nullable, T& value) {
  value = nullable.value_or(T());
  return nullable.has_value();
}

template <class T, class Comparer>
bool ComparerNullableEquals(const std::optional<T>& first, const std::optional<T>& second, Comparer comparer) {
  return first && second ? comparer(*first, *second) : !first && !second;
}

template <class T>
Ref<T> OrElse(const Ref<T>& object, const std::type_identity_t<Ref<T>>& alternative) {
  return object ? object : alternative;
}

template <class Sequence>
auto MinOrDefault(const Sequence& sequence, std::ranges::range_value_t<Sequence> defaultValue = {}) {
  return std::ranges::empty(sequence) ? defaultValue : *std::min_element(sequence.begin(), sequence.end());
}

// Where both have a key, toAdd wins.
template <class Map>
Map& Merge(Map& source, const Map& toAdd) {
  for (const auto& [key, value] : toAdd) source.insert_or_assign(key, value);
  return source;
}

template <class T1, class T2>
struct SerializableTuple {
  T1 item1{};
  T2 item2{};
  FIELDS(item1, item2)
};

namespace Common {

// Shuffles from the front: each place in turn takes one of itself and the places after it. For a given seed this is
// another order than the list shuffle's, which runs from the back, and the features that use it keep to it.
template <class List>
void Shuffle(List& list) {
  const int count = static_cast<int>(std::size(list));
  for (int i = 0; i < count - 1; ++i) std::iter_swap(std::begin(list) + i, std::begin(list) + Random::Range(i, count));
}

}  // namespace Common
