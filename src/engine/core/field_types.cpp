/*
 * Turns scalars into field values and back for types whose text forms need their own code, and
 * finds the fields inside records. A Set call hands its scalar to ToInteger, ToNumber or ToText
 * and reports a failed conversion as false. FieldOffsets keeps a record type's layout, so that the
 * slots for another record come from adding offsets. The specialisations at the end hand out one
 * shared description per type, so the type pointers in slots stay valid.
 */
#include "engine/core/field_types.h"

#include "engine/core/text.h"
#include "engine/scene/layer.h"

namespace field_types {
namespace {

struct StringType final : Typed<std::string, Kind::Scalar> {
  Scalar Get(const void* value) const override { return Of(value); }
  bool Set(void* value, const Scalar& scalar) const override {
    Of(value) = ToText(scalar);
    return true;
  }
};

struct DateTimeType final : Typed<DateTime, Kind::Scalar> {
  Scalar Get(const void* value) const override { return Of(value).ToIso(); }
  bool Set(void* value, const Scalar& scalar) const override {
    const auto date = DateTime::Parse(ToText(scalar));
    if (date) Of(value) = *date;
    return date.has_value();
  }
};

struct TimeSpanType final : Typed<TimeSpan, Kind::Scalar> {
  Scalar Get(const void* value) const override { return Of(value).ticks; }
  // The ticks go on as a bare address, so they must stay an int64_t for that type's Set to write
  // them correctly.
  bool Set(void* value, const Scalar& scalar) const override { return TypeOf<int64_t>().Set(&Of(value).ticks, scalar); }
};

// A record of floats with one-letter names, which a text such as "1 2 3" also sets. One number sets them all.
template <class T, const char* kNames>
struct FloatsType : Typed<T, Kind::Record> {
  // Holds only while T is nothing but floats; another member or padding would be counted and
  // written as one more float.
  static constexpr size_t kCount = sizeof(T) / sizeof(float);

  std::vector<FieldSlot> Fields(void* value) const override {
    std::vector<FieldSlot> slots;
    for (size_t i = 0; i < kCount; ++i)
      slots.push_back({{kNames + i, 1}, &TypeOf<float>(), static_cast<float*>(value) + i});
    return slots;
  }
  bool Set(void* value, const Scalar& scalar) const override {
    const auto words = Words(ToText(scalar));
    if (words.empty() || words.size() > kCount) return false;
    // With "1 2" on three floats, the first two change and the third keeps its value. With one
    // word, i % 1 is 0 each time, so that word goes to all of them.
    for (size_t i = 0; i < (words.size() == 1 ? kCount : words.size()); ++i) {
      if (!TypeOf<float>().Set(static_cast<float*>(value) + i, words[i % words.size()])) return false;
    }
    return true;
  }
};

constexpr char kAxes[] = "xyzw";
constexpr char kChannels[] = "rgba";

struct ColorType final : FloatsType<Color, kChannels> {
  bool Set(void* value, const Scalar& scalar) const override {
    const auto color = Color::Parse(ToText(scalar));
    if (color) Of(value) = *color;
    return color || FloatsType::Set(value, scalar);
  }
};

// The only unsigned 32-bit fields that content sets are layer masks, so these also take layer names.
struct MaskType final : Description<uint32_t> {
  bool Set(void* value, const Scalar& scalar) const override {
    // Numbers go first: 4294967295 is taken whole, while -1 does not survive the cast to 32 bits,
    // falls through to the names and fails there.
    if (Description::Set(value, scalar)) return true;
    LayerMask mask = 0;
    for (const std::string& word : Words(ToText(scalar))) {
      const auto layer = ParseEnum<Layer>(word);
      if (!layer) return false;
      mask |= MaskOf(*layer);
    }
    // Written only after the last word has matched, so one unknown layer leaves the old mask in
    // place.
    Of(value) = mask;
    return true;
  }
};

template <class Type>
const FieldType& Instance() {
  static const Type type;
  return type;
}

}  // namespace

// Whole-number texts are parsed as integers before ToNumber gets a turn, because a double would
// lose digits above 2^53. What remains is cut towards zero, so 2.9 gives 2 and -2.9 gives -2.
std::optional<int64_t> ToInteger(const Scalar& scalar) {
  if (const auto* integer = std::get_if<int64_t>(&scalar)) return *integer;
  if (const auto* text = std::get_if<std::string>(&scalar)) {
    if (*text == "true" || *text == "false") return *text == "true";
    if (const auto integer = ParseInteger(*text)) return integer;
  }
  const auto number = ToNumber(scalar);
  // 2^63 is the first double past int64_t's range, and casting it would be undefined. NaN fails
  // the comparison too and gives none.
  constexpr double kLimit = 0x1p63;
  return number && std::abs(*number) < kLimit ? std::optional(static_cast<int64_t>(*number)) : std::nullopt;
}

std::optional<double> ToNumber(const Scalar& scalar) {
  return std::visit(
      []<class T>(const T& value) -> std::optional<double> {
        if constexpr (std::is_arithmetic_v<T>) {
          return static_cast<double>(value);
        } else {
          return ParseNumber(value);
        }
      },
      scalar);
}

std::string ToText(const Scalar& scalar) {
  return std::visit([](const auto& value) { return fmt::to_string(value); }, scalar);
}

// Each call eats one name, so the calls must come in the order of the members. From "health_,
// speed" the first call makes "health" and leaves " speed", which the next call trims. The names
// are views, so the text behind them must outlive the slots.
void FieldCollector::Add(std::string_view& names, const FieldType& type, void* value) {
  const size_t comma = std::min(names.find(','), names.size());
  std::string_view name = Trim(names.substr(0, comma));
  if (name.ends_with('_')) name.remove_suffix(1);
  slots.push_back({name, &type, value});
  names.remove_prefix(std::min(comma + 1, names.size()));
}

FieldOffsets FieldOffsets::Of(const std::vector<FieldSlot>& slots, const void* record, size_t size) {
  FieldOffsets offsets;
  offsets.entries_.reserve(slots.size());
  for (const FieldSlot& slot : slots) {
    const ptrdiff_t offset = static_cast<const char*>(slot.value) - static_cast<const char*>(record);
    if (offset < 0 || static_cast<size_t>(offset) >= size) return {};
    offsets.entries_.push_back({slot.name, slot.type, offset});
  }
  // Set last, so a record without fields is valid and empty, while one with a field outside its
  // own bytes stays invalid and Description visits its fields afresh each time.
  offsets.valid_ = true;
  return offsets;
}

std::vector<FieldSlot> FieldOffsets::At(void* record) const {
  std::vector<FieldSlot> slots;
  slots.reserve(entries_.size());
  for (const auto& [name, type, offset] : entries_) slots.push_back({name, type, static_cast<char*>(record) + offset});
  return slots;
}

FieldSlot FieldOffsets::Find(void* record, std::string_view name) const {
  const auto found =
      std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& entry) { return entry.name == name; });
  return found == entries_.rend() ? FieldSlot{}
                                  : FieldSlot{found->name, found->type, static_cast<char*>(record) + found->offset};
}

}  // namespace field_types

void ForEachReference(const FieldSlot& slot, const std::function<void(const FieldSlot&)>& visit) {
  switch (slot.type->kind) {
    case FieldType::Kind::Scalar: return;
    case FieldType::Kind::Reference: return visit(slot);
    case FieldType::Kind::Record:
      for (const FieldSlot& field : slot.type->Fields(slot.value)) ForEachReference(field, visit);
      return;
    default:
      // Elements have no name of their own and go by the container's. An empty nullable has
      // nothing to visit, so the walk creates no targets.
      slot.type->ForEach(slot.value, [&](const std::string&, void* element) {
        ForEachReference({slot.name, &slot.type->Element(), element}, visit);
      });
  }
}

using namespace field_types;

// Variadic because a type such as FloatsType<Vec2, kAxes> contains a comma, which the preprocessor
// would take for the end of an argument.
#define DESCRIBE(Value, ...)         \
  template <>                        \
  const FieldType& TypeOf<Value>() { \
    return Instance<__VA_ARGS__>();  \
  }

DESCRIBE(std::string, StringType)
DESCRIBE(uint32_t, MaskType)
DESCRIBE(DateTime, DateTimeType)
DESCRIBE(TimeSpan, TimeSpanType)
DESCRIBE(Vec2, FloatsType<Vec2, kAxes>)
DESCRIBE(Vec3, FloatsType<Vec3, kAxes>)
DESCRIBE(Vec4, FloatsType<Vec4, kAxes>)
DESCRIBE(Color, ColorType)
