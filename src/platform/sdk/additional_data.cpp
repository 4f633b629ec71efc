/*
 * Keeps analytics values in a plain list searched from the front, and turns them into JSON that
 * names the type of each number. The two ToTypedJson methods call each other, so a dictionary
 * inside a dictionary is converted at whatever depth it lies.
 */
#include "platform/sdk/additional_data.h"

#include <stdexcept>

AdditionalData& AdditionalData::Set(std::string key, AnalyticsValue value) {
  for (Entry& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return *this;
    }
  }
  entries_.emplace_back(std::move(key), std::move(value));
  return *this;
}

const AnalyticsValue* AdditionalData::Find(std::string_view key) const {
  for (const Entry& entry : entries_) {
    // The pointer leads into the list, so a later Set that adds a key may leave it dangling.
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

const AnalyticsValue& AdditionalData::operator[](std::string_view key) const {
  if (const AnalyticsValue* value = Find(key)) return *value;
  throw std::out_of_range("No analytics value under " + std::string(key));
}

Json AdditionalData::ToTypedJson() const {
  Json map = Json::Map();
  for (const auto& [key, value] : entries_) map.Set(key, value.ToTypedJson());
  return map;
}

Json AnalyticsValue::ToTypedJson() const {
  struct Visitor {
    Json operator()(int32_t v) const { return Json::Map({{"i32", Json(v)}}); }
    Json operator()(int64_t v) const { return Json::Map({{"i64", Json(v)}}); }
    Json operator()(bool v) const { return Json(v); }
    // Widening a float to a double changes no value: 0.5f gives {"f32": 0.5}.
    Json operator()(float v) const { return Json::Map({{"f32", Json(static_cast<double>(v))}}); }
    Json operator()(double v) const { return Json::Map({{"f64", Json(v)}}); }
    Json operator()(const std::string& v) const { return Json(v); }
    Json operator()(const AdditionalData& v) const { return v.ToTypedJson(); }
  };
  return std::visit(Visitor{}, value);
}
