// The rows of the design data's largest tables, kept as JSON text and read one at a time when first asked for. The
// levels' rows are nine tenths of the design data, and a player needs one level's at a time, so reading them all at
// start-up would spend most of the design data's share of the start on rows that are never used.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/json.h"

class DeferredRows {
 public:
  // Takes the tables of these names out of the design data's JSON text, and answers the text without them, which
  // reads into empty tables. Throws JsonError when the text is no object.
  std::string CutOut(std::string json, const std::vector<std::string_view>& tableNames);

  // Gives a table read from the rest of the text its deferred rows, unread. Call it once the record is in place.
  template <class Row>
  void Attach(std::string_view tableName, std::vector<Row>& table) {
    Attach(tableName, &table, TypeOf<Row>(), table.size(), [&table](size_t count) { table.resize(count); });
  }

  // Row `index` of the table, read now if it was deferred and not yet read; a row that does not read is logged and
  // stays empty. Rows out of range are left to the caller's own check.
  template <class Row>
  const std::vector<Row>& Read(const std::vector<Row>& table, size_t index) const {
    if (index < table.size()) Read(&table, index, const_cast<Row*>(&table[index]));
    return table;
  }
  // Row `index` as far as the named members go: while the row is deferred, a row read from those members' text alone
  // and kept for the next walk, the row itself staying deferred; once the row has been read, or where it does not
  // read, the row itself. A walk over many rows that needs a member or two of each, as the key totals over every level
  // do, so reads a sliver of each row once. A table is peeked at for one set of members: another set starts anew.
  template <class Row>
  const Row& Peek(const std::vector<Row>& table, size_t index, std::span<const std::string_view> names) const {
    if (const void* part = PeekInto(&table, index, names, [] { return std::make_shared<Row>(); }))
      return *static_cast<const Row*>(part);
    return Read(table, index)[index];
  }
  // Every row, for code that walks a whole table.
  template <class Row>
  const std::vector<Row>& ReadAll(const std::vector<Row>& table) const {
    for (size_t index = 0; index < table.size(); ++index) Read(table, index);
    return table;
  }

 private:
  struct Table {
    std::string name;
    const FieldType* rowType = nullptr;
    std::vector<std::string_view> rows;    // into text_; emptied once read
    std::vector<std::string> peekedNames;  // the members that the parts hold
    std::vector<std::shared_ptr<void>> parts;
  };

  void Attach(std::string_view tableName, const void* table, const FieldType& rowType, size_t rowsRead,
              const std::function<void(size_t)>& resize);
  void Read(const void* table, size_t index, void* row) const;
  const void* PeekInto(const void* table, size_t index, std::span<const std::string_view> names,
                       const std::function<std::shared_ptr<void>()>& newRow) const;

  std::string text_;  // the whole design data, which the deferred rows point into
  std::map<std::string, std::vector<std::string_view>> cut_;  // each table's rows, by name, until attached
  mutable std::map<const void*, Table> tables_;               // by the address of the table they belong to
};
