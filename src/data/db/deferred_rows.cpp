/*
 * Cuts large tables out of the design JSON, keeps each row as a view into that text, and parses a
 * row when it is asked for. The order of calls is fixed: CutOut files the rows by table name,
 * Attach moves them under the address of the table's vector, and Read and PeekInto find them by
 * that address. The text must outlive the unread rows. Both readers are const yet update the
 * shared tables_.
 */
#include "data/db/deferred_rows.h"

#include <algorithm>

#include "engine/core/log.h"

std::string DeferredRows::CutOut(std::string json, const std::vector<std::string_view>& tableNames) {
  // The views stored in cut_ outlive this call, so they must point into the member and not into
  // the parameter.
  text_ = std::move(json);
  const std::string_view text = text_;
  // One pass over the design data finds every table and the rows of those cut out: a search for each name would skim
  // the whole text once a table, and a split of each table once found would skim the tables twice.
  std::vector<std::string_view> arrays;
  for (JsonMember& member : SplitJsonObjectAndArrays(text, tableNames)) {
    // A named member that is no array stays in the text and is read in the normal way.
    if (std::ranges::find(tableNames, member.name) == tableNames.end() || !member.value.starts_with('[')) continue;
    // For a repeated name the first array is cut and a later one stays in the text. If the vector
    // then comes out with rows, Attach leaves it alone.
    if (!cut_.try_emplace(std::string(member.name), std::move(member.elements)).second) continue;
    arrays.push_back(member.value);
  }
  // The copy below only moves forward through the text, so the arrays must be in text order.
  std::ranges::sort(arrays, {}, [&](std::string_view array) { return array.data(); });
  std::string rest;
  // With nine tenths of the text cut, 800 kB leaves about 80 kB, which fits the 100 kB reserved
  // here.
  rest.reserve(text.size() / 8);
  const char* from = text.data();
  for (const std::string_view array : arrays) {
    // Copies what lies between two cut arrays and puts an empty one in place: {"a":[1,2],"b":3}
    // becomes {"a":[],"b":3}.
    rest.append(from, array.data()).append("[]");
    from = array.data() + array.size();
  }
  return rest.append(from, text.data() + text.size());
}

void DeferredRows::Attach(std::string_view tableName, const void* table, const FieldType& rowType, size_t rowsRead,
                          const std::function<void(size_t)>& resize) {
  const auto rows = cut_.find(std::string(tableName));
  if (rows == cut_.end() || rowsRead > 0) return;
  // The move leaves the entry in cut_ without rows, so a table name can be attached usefully only
  // once.
  Table deferred{rows->first, &rowType, std::move(rows->second)};
  // Default rows give the vector its final size now, so later reads fill rows in place and never
  // move them.
  resize(deferred.rows.size());
  tables_[table] = std::move(deferred);
}

void DeferredRows::Read(const void* table, size_t index, void* row) const {
  const auto deferred = tables_.find(table);
  if (deferred == tables_.end() || deferred->second.rows.size() <= index) return;
  // Emptying the view before parsing means a row is tried once: a damaged one is logged a single
  // time, and a good one is not overwritten by a second read.
  const std::string_view text = std::exchange(deferred->second.rows[index], {});
  if (text.empty()) return;
  try {
    ReadJson(text, *deferred->second.rowType, row);
  } catch (const JsonError& error) {
    Log::Error("Row {} of the design data \"{}\" is damaged: {}", index, deferred->second.name, error.what());
  }
}

const void* DeferredRows::PeekInto(const void* table, size_t index, std::span<const std::string_view> names,
                                   const std::function<std::shared_ptr<void>()>& newRow) const {
  const auto deferred = tables_.find(table);
  if (deferred == tables_.end() || deferred->second.rows.size() <= index) return nullptr;
  Table& rows = deferred->second;
  const std::string_view text = rows.rows[index];
  // An empty view means the row was already read, and null sends Peek to the real row.
  if (text.empty()) return nullptr;
  if (!std::ranges::equal(rows.peekedNames, names)) {
    // Changing the set of names frees the parts held so far, so references that Peek gave out for
    // this table end here.
    rows.peekedNames.assign(names.begin(), names.end());
    rows.parts.assign(rows.rows.size(), nullptr);
  }
  if (const auto& part = rows.parts[index]) return part.get();
  try {
    std::string members = "{";
    // Rebuilds a small object from the wanted members. With the names id and location,
    // {"id":7,"idName":"x","location":2} becomes {"id":7,"location":2}, and the other fields keep
    // their defaults.
    for (const auto& [name, value] : SplitJsonObject(text)) {
      if (std::ranges::find(names, name) == names.end()) continue;
      if (members.size() > 1) members += ',';
      members.append(1, '"').append(name).append("\":").append(value);
    }
    std::shared_ptr<void> part = newRow();
    ReadJson(members.append(1, '}'), *rows.rowType, part.get());
    // Stored only after a successful parse, so a failed row never leaves a half-filled part
    // behind.
    return (rows.parts[index] = std::move(part)).get();
  } catch (const JsonError&) {
    return nullptr;  // The row is read whole, which logs what is wrong with it.
  }
}
