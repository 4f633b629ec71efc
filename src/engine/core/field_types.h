// Describes each type that a field list may hold, so that JSON, templates and cloning are each written once.
#pragma once

#include <array>
#include <limits>
#include <typeinfo>
#include <variant>

#include "engine/core/date_time.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class FieldType;

struct FieldSlot {
  std::string_view name;
  const FieldType* type;
  void* value;
};

// Each kind answers only its own group of operations.
class FieldType {
 public:
  enum class Kind { Scalar, Record, List, Map, Nullable, Reference };
  using Scalar = std::variant<bool, int64_t, float, double, std::string>;
  using Visitor = std::function<void(const std::string& key, void* element)>;

  explicit FieldType(Kind kind) : kind(kind) {}
  const Kind kind;
  virtual void Copy(void* to, const void* from) const = 0;

  // Scalar. Set also parses texts, and is false for a value that does not fit.
  virtual Scalar Get(const void* value) const { return {}; }
  virtual bool Set(void* value, const Scalar& scalar) const { return false; }
  // A whole number's or an enumeration's least and most, as far as Get's int64_t reaches; none for other scalars.
  struct Limits {
    int64_t least, most;
  };
  virtual std::optional<Limits> IntegerLimits() const { return {}; }
  // An enumeration's names of its values; null for other scalars and for an enumeration without names.
  virtual const EnumNames* EnumerationNames() const { return nullptr; }

  // Record.
  virtual std::vector<FieldSlot> Fields(void* value) const { return {}; }

  // List, map and nullable.
  virtual const FieldType& Element() const { return *this; }
  virtual void ForEach(void* value, const Visitor& visit) const {}
  // The element at a list's index or a map's key, or a nullable's target, made if need be. Null if it cannot be.
  virtual void* Reach(void* value, size_t index, const std::string& key) const { return nullptr; }
  virtual size_t Count(const void* value) const { return 0; }
  // Those and a reference.
  virtual void Clear(void* value) const {}

  // Reference. Bind is false for an object of another class.
  virtual const std::type_info& TargetClass() const { return typeid(void); }
  virtual Object* Target(const void* value) const { return nullptr; }
  virtual bool Bind(void* value, Object* target) const { return false; }
  virtual bool IsRequired() const { return false; }

 protected:
  ~FieldType() = default;
};

// Visits every reference in a value, through its records and containers.
void ForEachReference(const FieldSlot& slot, const std::function<void(const FieldSlot&)>& visit);

template <class T>
const FieldType& TypeOf();

struct FieldAccess {
  template <class T>
  static constexpr bool kDeclaresFields =
      requires { requires std::same_as<decltype(&T::FieldListOwner), void (T::*)()>; };

  template <class T, class Visitor>
  static void Visit(T& record, Visitor& visitor) {
    if constexpr (requires { typename T::BaseRecord; }) Visit(static_cast<typename T::BaseRecord&>(record), visitor);
    record.VisitFields(visitor);
  }
};

namespace field_types {

using Scalar = FieldType::Scalar;
using Kind = FieldType::Kind;

std::optional<int64_t> ToInteger(const Scalar& scalar);
std::optional<double> ToNumber(const Scalar& scalar);
std::string ToText(const Scalar& scalar);

struct FieldCollector {
  template <class... Members>
  void operator()(std::string_view names, Members&... members) {
    slots.reserve(slots.size() + sizeof...(members));
    (Add(names, TypeOf<Members>(), &members), ...);
  }
  void Add(std::string_view& names, const FieldType& type, void* value);

  std::vector<FieldSlot> slots;
};

template <class T, Kind K>
struct Typed : FieldType {
  Typed() : FieldType(K) {}
  static T& Of(void* value) { return *static_cast<T*>(value); }
  static const T& Of(const void* value) { return *static_cast<const T*>(value); }
  void Copy(void* to, const void* from) const override {
    if constexpr (std::is_copy_assignable_v<T>) Of(to) = Of(from);
  }
};

// Where each field lies from the start of its record. Every record of one type keeps its fields at the same places,
// so a field list's names need to be read only once for each type.
class FieldOffsets {
 public:
  // Of none, when a field lies outside the record's size bytes from its start.
  static FieldOffsets Of(const std::vector<FieldSlot>& slots, const void* record, size_t size);
  bool IsValid() const { return valid_; }
  std::vector<FieldSlot> At(void* record) const;
  // The last field of that name, as a class may hide a field of its base; of no type when there is none.
  FieldSlot Find(void* record, std::string_view name) const;

 private:
  struct Entry {
    std::string_view name;
    const FieldType* type;
    ptrdiff_t offset;
  };
  std::vector<Entry> entries_;
  bool valid_ = false;
};

template <class T>
struct Description : Typed<T, Kind::Record> {
  std::vector<FieldSlot> Fields(void* value) const override {
    // Classes are placed by their registered class instead, which knows the whole object.
    if constexpr (!std::is_polymorphic_v<T>) {
      static const FieldOffsets offsets = FieldOffsets::Of(Visit(value), value, sizeof(T));
      if (offsets.IsValid()) return offsets.At(value);
    }
    return Visit(value);
  }
  static std::vector<FieldSlot> Visit(void* value) {
    FieldCollector collector;
    FieldAccess::Visit(Typed<T, Kind::Record>::Of(value), collector);
    return std::move(collector.slots);
  }
};

template <class T>
  requires(std::is_integral_v<T> || std::is_enum_v<T>)
struct Description<T> : Typed<T, Kind::Scalar> {
  Scalar Get(const void* value) const override {
    if constexpr (std::is_same_v<T, bool>) return this->Of(value);
    return static_cast<int64_t>(this->Of(value));
  }
  bool Set(void* value, const Scalar& scalar) const override {
    std::optional<int64_t> number = ToInteger(scalar);
    if constexpr (NamedEnum<T>) {
      if (!number) number = NamesOf(T()).ValueOf(ToText(scalar));
    }
    if (!number || static_cast<int64_t>(static_cast<T>(*number)) != *number) return false;
    this->Of(value) = static_cast<T>(*number);
    return true;
  }
  std::optional<FieldType::Limits> IntegerLimits() const override {
    if constexpr (std::is_same_v<T, bool>) {
      return {};
    } else {
      using Number =
          typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
      using Held = std::numeric_limits<Number>;
      return FieldType::Limits{static_cast<int64_t>(Held::min()),
                               static_cast<int64_t>(std::min<uint64_t>(Held::max(), INT64_MAX))};
    }
  }
  const EnumNames* EnumerationNames() const override {
    if constexpr (NamedEnum<T>) return &NamesOf(T());
    return nullptr;
  }
};

template <std::floating_point T>
struct Description<T> : Typed<T, Kind::Scalar> {
  Scalar Get(const void* value) const override { return this->Of(value); }
  bool Set(void* value, const Scalar& scalar) const override {
    const auto number = ToNumber(scalar);
    if (number) this->Of(value) = static_cast<T>(*number);
    return number.has_value();
  }
};

// A list of fixed length keeps its length: clearing resets the elements.
template <class T>
concept Sequence = requires(T list) {
  typename T::value_type;
  list[0];
  list.front();
};

template <Sequence T>
struct Description<T> : Typed<T, Kind::List> {
  static_assert(!std::is_same_v<T, std::vector<bool>>, "vector<bool> has no addressable elements: use deque<bool>");
  const FieldType& Element() const override { return TypeOf<typename T::value_type>(); }
  size_t Count(const void* value) const override { return this->Of(value).size(); }
  void Clear(void* value) const override { this->Of(value) = T(); }
  void ForEach(void* value, const FieldType::Visitor& visit) const override {
    for (auto& element : this->Of(value)) visit({}, &element);
  }
  void* Reach(void* value, size_t index, const std::string&) const override {
    T& list = this->Of(value);
    if constexpr (requires { list.resize(0); }) {
      if (index >= list.size()) list.resize(index + 1);
    }
    return index < list.size() ? &list[index] : nullptr;
  }
};

template <class T>
  requires requires { typename T::mapped_type; }
struct Description<T> : Typed<T, Kind::Map> {
  using Key = typename T::key_type;
  const FieldType& Element() const override { return TypeOf<typename T::mapped_type>(); }
  size_t Count(const void* value) const override { return this->Of(value).size(); }
  void Clear(void* value) const override { this->Of(value).clear(); }
  void ForEach(void* value, const FieldType::Visitor& visit) const override {
    for (auto& [key, element] : this->Of(value)) visit(fmt::to_string(key), &element);
  }
  void* Reach(void* value, size_t, const std::string& text) const override {
    Key key{};
    return TypeOf<Key>().Set(&key, text) ? &this->Of(value)[key] : nullptr;
  }
};

template <class T, class Target>
struct Nullable : Typed<T, Kind::Nullable> {
  const FieldType& Element() const override { return TypeOf<Target>(); }
  size_t Count(const void* value) const override { return this->Of(value) ? 1 : 0; }
  void Clear(void* value) const override { this->Of(value).reset(); }
  void ForEach(void* value, const FieldType::Visitor& visit) const override {
    if (this->Of(value)) visit({}, &*this->Of(value));
  }
  void* Reach(void* value, size_t, const std::string&) const override {
    T& holder = this->Of(value);
    if constexpr (std::is_same_v<T, std::optional<Target>>) {
      if (!holder) holder.emplace();
    } else {
      if (!holder) holder = std::make_shared<Target>();
    }
    return &*holder;
  }
};

template <class T>
struct Description<std::optional<T>> : Nullable<std::optional<T>, T> {};

// A clone gets its own copy of a shared record.
template <class T>
struct Description<std::shared_ptr<T>> : Nullable<std::shared_ptr<T>, T> {
  void Copy(void* to, const void* from) const override {
    if constexpr (std::is_copy_constructible_v<T>) {
      this->Of(to) = this->Of(from) ? std::make_shared<T>(*this->Of(from)) : nullptr;
    }
  }
};

template <class T>
struct Description<Ref<T>> : Typed<Ref<T>, Kind::Reference> {
  const std::type_info& TargetClass() const override { return typeid(T); }
  Object* Target(const void* value) const override { return this->Of(value).Identity(); }
  void Clear(void* value) const override { this->Of(value) = nullptr; }
  bool IsRequired() const override { return true; }
  bool Bind(void* value, Object* target) const override {
    T* typed = dynamic_cast<T*>(target);
    if (typed) this->Of(value) = typed;
    return typed != nullptr;
  }
};

template <class T>
struct Description<OptionalRef<T>> : Description<Ref<T>> {
  bool IsRequired() const override { return false; }
};

}  // namespace field_types

template <class T>
const FieldType& TypeOf() {
  static const field_types::Description<T> description;
  return description;
}

template <>
const FieldType& TypeOf<std::string>();
template <>
const FieldType& TypeOf<DateTime>();
template <>
const FieldType& TypeOf<TimeSpan>();
template <>
const FieldType& TypeOf<Vec2>();
template <>
const FieldType& TypeOf<Vec3>();
template <>
const FieldType& TypeOf<Vec4>();
template <>
const FieldType& TypeOf<Color>();
template <>
const FieldType& TypeOf<uint32_t>();
