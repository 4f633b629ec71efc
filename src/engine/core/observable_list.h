// A list that tells its views of each change.
#pragma once

#include <algorithm>

#include "engine/core/signal.h"

enum class ListChange { Add, Remove, Replace, Reset };

template <class T>
class ObservableList {
 public:
  // The kind of change, its index and the item added, removed or put in. A reset carries -1 and a default item.
  Signal<ListChange, int, const T&> changed;

  int Count() const { return static_cast<int>(items_.size()); }
  const T& operator[](int index) const { return items_.at(index); }
  const std::vector<T>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

  void Add(T item) {
    items_.push_back(item);
    changed(ListChange::Add, Count() - 1, item);
  }
  void Set(int index, T item) {
    items_.at(index) = item;
    changed(ListChange::Replace, index, item);
  }
  void RemoveAt(int index) {
    const T item = items_.at(index);
    items_.erase(begin() + index);
    changed(ListChange::Remove, index, item);
  }
  bool Remove(const T& item) {
    const auto found = std::find(begin(), end(), item);
    if (found == end()) return false;
    RemoveAt(static_cast<int>(found - begin()));
    return true;
  }
  void Clear() {
    items_.clear();
    changed(ListChange::Reset, -1, T());
  }

 private:
  std::vector<T> items_;
};
