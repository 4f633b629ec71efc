// The ways in which DBService searches a table. Each row that they answer with keeps its database alive.
#pragma once

#include "data/db/db_service.h"

template <class T>
class Table {
 public:
  Table(std::shared_ptr<const void> database, const std::vector<T>& rows)
      : database_(std::move(database)), rows_(rows) {}

  DBRow<T> At(int64_t index) const { return index >= 0 && index < std::ssize(rows_) ? Share(rows_[index]) : nullptr; }
  // For an index that the caller vouches for; throws otherwise.
  DBRow<T> Require(int index) const { return Share(rows_.at(index)); }

  DBRow<T> First(auto matches) const { return At(std::ranges::find_if(rows_, matches) - rows_.begin()); }
  template <class Field>
  DBRow<T> First(Field T::* field, const auto& value) const {
    return First([&](const T& row) { return row.*field == value; });
  }

  DBRows<T> All(auto matches) const {
    DBRows<T> found;
    for (const T& row : rows_) {
      if (matches(row)) found.push_back(Share(row));
    }
    return found;
  }
  template <class Field>
  DBRows<T> All(Field T::* field, const auto& value) const {
    return All([&](const T& row) { return row.*field == value; });
  }

 private:
  DBRow<T> Share(const T& row) const { return DBRow<T>(database_, &row); }

  std::shared_ptr<const void> database_;
  const std::vector<T>& rows_;
};

// A list inside a row; empty when there is no row.
template <class Row, class T>
const std::vector<T>& ListOf(const DBRow<Row>& row, std::vector<T> Row::* list) {
  static const std::vector<T> kNone;
  return row ? *row.*list : kNone;
}

template <class Row, class T>
Table<T> TableOf(const DBRow<Row>& row, std::vector<T> Row::* list) {
  return Table(row, ListOf(row, list));
}

// The table that an experiment's text picks. Any text without a variant picks the default.
template <class T>
const T& Variant(std::string_view choice, const T& standard, const T& a) {
  return choice == "A" ? a : standard;
}

template <class T>
const T& Variant(std::string_view choice, const T& standard, const T& a, const T& b, const T& c) {
  return choice == "B" ? b : choice == "C" ? c : Variant(choice, standard, a);
}
