// JSON: records through their field list, and a loose value for the few texts that have no record.
#pragma once

#include <span>
#include <stdexcept>

#include "engine/core/field_types.h"

struct JsonError : std::runtime_error {
  using runtime_error::runtime_error;
};

std::string WriteJson(const FieldType& type, const void* value);
void ReadJson(std::string_view text, const FieldType& type, void* value);
// For texts from outside: as ReadJson, but a value of another kind than its field's is refused rather than converted,
// so that 1.5 is no whole number, null no number and 7 no text.
void ReadJsonStrictly(std::string_view text, const FieldType& type, void* value);
// For a text that must be as its record writes it: as ReadJsonStrictly, and a member that a record does not declare,
// or that is given twice, is refused, as is an element past the end of a list of fixed length.
void ReadJsonAsDeclared(std::string_view text, const FieldType& type, void* value);

// The names and value texts of the outermost object's members, in the order written, found without reading the values:
// for large tables that are read a row at a time later. Names are as written, escapes and all. Throws JsonError when
// the text is no object or breaks off.
std::vector<std::pair<std::string_view, std::string_view>> SplitJsonObject(std::string_view object);
// As SplitJsonObject, and the members named whose values are arrays come with their elements' texts too, found in the
// same pass: a large table cut out of a text to be read a row at a time later is skimmed once, not twice.
struct JsonMember {
  std::string_view name, value;
  std::vector<std::string_view> elements;  // for the arrays named
};
std::vector<JsonMember> SplitJsonObjectAndArrays(std::string_view object, std::span<const std::string_view> arrays);
// Likewise as far as the text goes whole: the members before it breaks off or goes wrong, and whether it does. A member
// counts once the comma or the brace after it is read, since a number cut short still reads as a number; the member
// in which it broke is given apart, with its value as far as it goes.
struct JsonObjectPrefix {
  std::vector<std::pair<std::string_view, std::string_view>> members;
  bool broken = false;
  std::optional<std::pair<std::string_view, std::string_view>> brokenMember;
  size_t brokenAt = 0;  // Where it broke.
};
JsonObjectPrefix SplitJsonObjectAsFarAsItGoes(std::string_view object);
// The first JSON value that the text begins with, found without reading it. Throws JsonError when it breaks off.
std::string_view SkimJsonValue(std::string_view text);
// The texts of an array's elements, likewise. Throws JsonError when the text is no array or breaks off.
std::vector<std::string_view> SplitJsonArray(std::string_view array);

// What a lenient reading could not take: the fields whose values did not fit, which kept what they held, and whether
// the text was cut short, in which case what came before the cut was read.
struct JsonLeftovers {
  std::vector<std::string> fields;
  bool cut = false;
  bool Whole() const { return fields.empty() && !cut; }
};
// Throws JsonError only when the text holds no record at all, such as an empty text, null or an array.
JsonLeftovers ReadJsonLeniently(std::string_view text, const FieldType& type, void* value);

// Keys come in declared order, and enumerations as integers.
template <class T>
std::string ToJson(const T& value) {
  return WriteJson(TypeOf<T>(), &value);
}

// Overwrites the fields that the text names and ignores unknown keys. A list or map in the text replaces the old one.
// Throws JsonError for a malformed text or a value of the wrong kind.
template <class T>
void FromJsonOverwrite(std::string_view text, T& value) {
  ReadJson(text, TypeOf<T>(), &value);
}

template <class T>
void FromJsonStrictly(std::string_view text, T& value) {
  ReadJsonStrictly(text, TypeOf<T>(), &value);
}

template <class T>
void FromJsonAsDeclared(std::string_view text, T& value) {
  ReadJsonAsDeclared(text, TypeOf<T>(), &value);
}

template <class T>
JsonLeftovers FromJsonLeniently(std::string_view text, T& value) {
  return ReadJsonLeniently(text, TypeOf<T>(), &value);
}

template <class T>
std::optional<T> FromJson(std::string_view text) try {
  std::optional<T> value(std::in_place);
  FromJsonOverwrite(text, *value);
  return value;
} catch (const JsonError&) {
  return std::nullopt;
}

// Reading never throws: a missing member is null, and a value of another kind reads as the fallback.
class Json {
 public:
  using Items = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(bool value) : value_(value) {}
  Json(std::integral auto value) : value_(static_cast<int64_t>(value)) {}
  Json(double value) : value_(value) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(const char* value) : value_(std::string(value)) {}
  static Json Array(Items items = {});
  static Json Map(Members members = {});
  static std::optional<Json> Parse(std::string_view text);
  std::string Dump() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsNumber() const { return std::holds_alternative<int64_t>(value_) || std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Items>(value_); }
  bool IsMap() const { return std::holds_alternative<Members>(value_); }

  bool AsBool(bool fallback = false) const;
  int64_t AsInteger(int64_t fallback = 0) const;  // Also of a quoted integer.
  double AsNumber(double fallback = 0) const;
  std::string AsString(std::string fallback = {}) const;
  const Items& AsItems() const;
  const Members& AsMembers() const;
  const Json& operator[](std::string_view key) const;

  // These make the value a map, or an array, if it is not one, and return what they stored.
  Json& Set(std::string key, Json value);
  Json& Append(Json value);

  bool operator==(const Json&) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Items, Members> value_;
};
