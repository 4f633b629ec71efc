// The typed key-value payload that every analytics event carries. The kits send each value with its type, so a count
// given as 64-bit stays 64-bit on the other side, and the file that the desktop kits write keeps the types too.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/json.h"

struct AnalyticsValue;

// Keys keep the order in which they were first set; setting a key again replaces its value in place.
class AdditionalData {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  AdditionalData& Set(std::string key, AnalyticsValue value);
  // Null when the key is absent.
  const AnalyticsValue* Find(std::string_view key) const;
  const AnalyticsValue& operator[](std::string_view key) const;  // Throws std::out_of_range when absent.
  bool Contains(std::string_view key) const;
  const std::vector<Entry>& Entries() const;
  bool Empty() const;
  size_t Size() const;

  // Numbers become {"i32": n}, {"i64": n}, {"f32": x} or {"f64": x}; texts, booleans and dictionaries stay as they are.
  Json ToTypedJson() const;

 private:
  std::vector<Entry> entries_;
};

struct AnalyticsValue {
  using Variant = std::variant<int32_t, int64_t, bool, float, double, std::string, AdditionalData>;

  // One constructor for each kind, so that an int or a size_t never picks a width by accident.
  AnalyticsValue(int32_t v) : value(v) {}
  AnalyticsValue(int64_t v) : value(v) {}
  AnalyticsValue(bool v) : value(v) {}
  AnalyticsValue(float v) : value(v) {}
  AnalyticsValue(double v) : value(v) {}
  AnalyticsValue(std::string v) : value(std::move(v)) {}
  AnalyticsValue(const char* v) : value(std::string(v)) {}
  AnalyticsValue(AdditionalData v) : value(std::move(v)) {}
  AnalyticsValue(uint32_t) = delete;
  AnalyticsValue(uint64_t) = delete;

  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(value);
  }
  template <class T>
  const T& As() const {
    return std::get<T>(value);
  }
  Json ToTypedJson() const;
  bool operator==(const AnalyticsValue&) const = default;

  Variant value;
};

// Below, where a value is a complete type.
inline bool AdditionalData::Contains(std::string_view key) const { return Find(key) != nullptr; }
inline const std::vector<AdditionalData::Entry>& AdditionalData::Entries() const { return entries_; }
inline bool AdditionalData::Empty() const { return entries_.empty(); }
inline size_t AdditionalData::Size() const { return entries_.size(); }
inline bool operator==(const AdditionalData& a, const AdditionalData& b) { return a.Entries() == b.Entries(); }
