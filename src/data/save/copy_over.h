// Merges one saved table into another.
#pragma once

#include <algorithm>
#include <vector>

// Entries past the source's end stay, and a shorter target grows.
template <class T>
void CopyOver(std::vector<T>& target, const std::vector<T>& source) {
  target.resize(std::max(target.size(), source.size()));
  std::ranges::copy(source, target.begin());
}
