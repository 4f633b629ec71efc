// One field list gives a record its JSON form, a component its binding from a template and a clone its references.
// One enumerator list gives an enumeration its names.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct FieldAccess;

// Inside a class, after the members. They may be private; a trailing underscore is no part of the name.
#define FIELDS(...)                                   \
  friend struct FieldAccess;                          \
  void FieldListOwner();                              \
  template <class Visitor>                            \
  void VisitFields(Visitor& visitor) {                \
    visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

// For a record with a base record, whose fields come first. Classes name their base in REGISTER_CLASS instead.
#define FIELDS_EXTENDING(Base, ...) \
  using BaseRecord = Base;          \
  FIELDS(__VA_ARGS__)

class EnumNames {
 public:
  struct Entry {
    std::string name;
    int32_t value;
  };

  explicit EnumNames(std::string_view enumerators);
  const std::vector<Entry>& Entries() const { return entries_; }
  std::string NameOf(int32_t value) const;  // The number itself, for a value without a name.
  std::optional<int32_t> ValueOf(std::string_view name) const;

 private:
  std::vector<Entry> entries_;
};

#define ENUM_WITH_LINKAGE(linkage, Name, ...)   \
  enum class Name : int32_t { __VA_ARGS__ };    \
  linkage const EnumNames& NamesOf(Name) {      \
    static const EnumNames names(#__VA_ARGS__); \
    return names;                               \
  }                                             \
  static_assert(true)

// ENUM(StageType, Splash, Lobby, Level = 5); a value is a plain integer or an earlier name.
#define ENUM(Name, ...) ENUM_WITH_LINKAGE([[maybe_unused]] inline, Name, __VA_ARGS__)
// The same inside a class.
#define MEMBER_ENUM(Name, ...) ENUM_WITH_LINKAGE(friend, Name, __VA_ARGS__)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { NamesOf(value); };

template <class E>
  requires std::is_enum_v<E>
constexpr int32_t ToInt(E value) {
  return static_cast<int32_t>(value);
}

template <NamedEnum E>
std::string EnumName(E value) {
  return NamesOf(value).NameOf(ToInt(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = NamesOf(E()).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : NamesOf(E()).Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

template <NamedEnum E>
struct fmt::formatter<E> : formatter<std::string> {
  template <class Context>
  auto format(E value, Context& context) const {
    return formatter<std::string>::format(EnumName(value), context);
  }
};
