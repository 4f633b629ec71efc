// Indexes the configuration tables that go by segment or by wave.
#pragma once

#include <algorithm>
#include <vector>

// A segment or a wave can lie past its table, and the last entry then stands for it. Throws for an empty table.
template <class T>
const T& EntryOrLast(const std::vector<T>& table, int index) {
  return table.at(std::min<size_t>(std::max(index, 0), table.size() - 1));
}
