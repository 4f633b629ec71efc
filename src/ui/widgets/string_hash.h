// A string key whose hash is computed once, so that most comparisons cost one integer test.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct StringHash {
  StringHash() = default;
  // Members are initialised in the order they are declared, so the hash and the empty test read
  // the text before it is moved away. Empty text gets 0, which makes it equal to a default key.
  StringHash(std::string value)
      : Hashcode(value.empty() ? 0 : static_cast<int32_t>(std::hash<std::string>()(value))),
        NoValue(value.empty()),
        Value(std::move(value)) {}
  StringHash(const char* value) : StringHash(std::string(value ? value : "")) {}
  static StringHash Empty() { return {}; }

  // Compares in declaration order: differing hashes settle it, and equal ones still compare the
  // text.
  bool operator==(const StringHash&) const = default;
  bool Equals(const StringHash& other) const { return *this == other; }
  int32_t GetHashCode() const { return Hashcode; }
  const std::string& ToString() const { return Value; }
  operator const std::string&() const { return Value; }

  int32_t Hashcode = 0;
  bool NoValue = true;
  std::string Value;
};

template <>
struct std::hash<StringHash> {
  size_t operator()(const StringHash& key) const { return key.GetHashCode(); }
};
