#include "data/save/save_ranges.h"

#include "data/save/user_data.h"
#include "engine/core/log.h"

#include <cmath>
#include <limits>
#include <unordered_map>

namespace save_ranges {

namespace {

struct NamedRange {
  std::string_view path;
  Range range;
};

constexpr int64_t kOpen = std::numeric_limits<int64_t>::max();

// The numbers that are not counts from nothing. The most is each type's half, as for every other number.
constexpr NamedRange kNamed[] = {
    // The saga's levels, spas and maps count from one.
    {"Progress.MaxUnlockedLevel", {1, kOpen}},
    {"Progress.SageLocationClaimedId", {1, kOpen}},
    {"Progress.SageUnlockedMapId", {1, kOpen}},
    // A chapter's reward is counted from its first level.
    {"ClaimData.ChapterRewardCurrentLevel", {1, kOpen}},
    // -1 marks none yet.
    {"Progress.LatestLevelTutorialCompleted", {-1, kOpen}},
    {"LotteryWheelData.Entry.LayoutIndex", {LotteryWheelEntry::None, kOpen}},
    // The item of a reward the save keeps, in a purchase or an event's copy of its prizes: -1 is one of its kind at
    // random, as a random piece of furniture.
    {"*.TargetId", {-1, kOpen}},
    {"*.ID", {-1, kOpen}},
    // A language the game does not know is the device's, as before any was chosen.
    {"currentLanguage", {0, ToInt(LangSupport::None), ToInt(LangSupport::None)}},
};

// A name that begins with "*." stands for that field in any record.
bool Names(std::string_view name, std::string_view path) {
  if (name.starts_with("*.")) return path.ends_with(name.substr(1)) || path == name.substr(2);
  return name == path;
}

}  // namespace

Range RangeOf(std::string_view path, int64_t typeLeast, int64_t typeMost) {
  Range range{0, kOpen};
  for (const auto& [name, named] : kNamed) {
    if (Names(name, path)) range = named;
  }
  // Half of the type's most, so that a gain of one win never passes the type's end.
  range.least = std::max(range.least, typeLeast);
  range.most = std::min(range.most, typeMost / 2);
  return range;
}

namespace {

// Each number's path, type and place.
using Visit = std::function<void(const std::string& path, const FieldType& type, void* value)>;

struct Span {
  int64_t least, most;
};

// A whole number's type is known by the widest value it takes: a type's Set refuses one that does not fit. A flag and
// a fraction are no count, and a mask's bits (the only unsigned 32-bit numbers) are none either. Each type is asked
// once, on the first value of it.
std::optional<Span> SpanOf(const FieldType& type, void* value) {
  static std::unordered_map<const FieldType*, std::optional<Span>> known;
  if (const auto found = known.find(&type); found != known.end()) return found->second;
  const FieldType::Scalar held = type.Get(value);
  std::optional<Span>& found = known[&type];
  if (!std::holds_alternative<int64_t>(held)) return found;
  static constexpr Span kSpans[] = {
      {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()},
      {0, std::numeric_limits<uint32_t>::max()},
      {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
      {0, std::numeric_limits<uint16_t>::max()},
      {std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()},
      {0, std::numeric_limits<uint8_t>::max()},
      {std::numeric_limits<int8_t>::min(), std::numeric_limits<int8_t>::max()},
  };
  for (const Span& span : kSpans) {
    if (type.Set(value, span.most) && type.Set(value, span.least)) {
      if (span.most != std::numeric_limits<uint32_t>::max()) found = span;
      break;
    }
  }
  type.Set(value, held);
  return found;
}

// Every fraction the save holds, a volume, a share of a race or money spent, is nothing or more.
void ReadFractionIntoRange(const std::string& path, const FieldType& type, void* value, int& moved) {
  const FieldType::Scalar held = type.Get(value);
  const auto* single = std::get_if<float>(&held);
  const auto* twice = std::get_if<double>(&held);
  if (!single && !twice) return;
  const double read = single ? *single : *twice;
  if (read >= 0 && std::isfinite(read)) return;
  type.Set(value, 0.0);
  Log::Warning("The save's {} of {} is read as 0", path, read);
  ++moved;
}

void Walk(const FieldType& type, void* value, std::string& path, const Visit& visit) {
  switch (type.kind) {
    case FieldType::Kind::Scalar: visit(path, type, value); break;
    case FieldType::Kind::Record:
      for (const FieldSlot& slot : type.Fields(value)) {
        const size_t length = path.size();
        if (!path.empty()) path += '.';
        path += slot.name;
        Walk(*slot.type, slot.value, path, visit);
        path.resize(length);
      }
      break;
    case FieldType::Kind::List:
    case FieldType::Kind::Map:
      path += "[]";
      type.ForEach(value, [&](const std::string&, void* element) { Walk(type.Element(), element, path, visit); });
      path.resize(path.size() - 2);
      break;
    case FieldType::Kind::Nullable:
      type.ForEach(value, [&](const std::string&, void* element) { Walk(type.Element(), element, path, visit); });
      break;
    case FieldType::Kind::Reference: break;
  }
}

void WalkRecord(UserData& user, const Visit& visit) {
  std::string path;
  Walk(TypeOf<UserData>(), &user, path, visit);
}

// Each whole number that is a count, a position or a mark, with its range.
void WalkWholeNumbers(
    UserData& user,
    const std::function<void(const std::string& path, const FieldType& type, void* value, Range)>& visit) {
  WalkRecord(user, [&](const std::string& path, const FieldType& type, void* value) {
    if (const auto span = SpanOf(type, value)) visit(path, type, value, RangeOf(path, span->least, span->most));
  });
}

int64_t ValueOf(const FieldType& type, const void* value) { return std::get<int64_t>(type.Get(value)); }

}  // namespace

void ForEachNumber(UserData& user, const std::function<void(const std::string& path, int64_t value, Range)>& visit) {
  WalkWholeNumbers(user, [&](const std::string& path, const FieldType& type, void* value, Range range) {
    visit(path, ValueOf(type, value), range);
  });
}

int ReadIntoRanges(UserData& user) {
  int moved = 0;
  WalkRecord(user, [&](const std::string& path, const FieldType& type, void* value) {
    const auto span = SpanOf(type, value);
    if (!span) {
      ReadFractionIntoRange(path, type, value, moved);
      return;
    }
    const Range range = RangeOf(path, span->least, span->most);
    const int64_t read = ValueOf(type, value);
    if (read >= range.least && read <= range.most) return;
    const int64_t within = range.otherwise.value_or(std::clamp(read, range.least, range.most));
    type.Set(value, within);
    Log::Warning("The save's {} of {} is read as {}", path, read, within);
    ++moved;
  });
  return moved;
}

}  // namespace save_ranges
