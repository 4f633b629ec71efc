#include "data/save/save_ranges.h"

#include "data/save/user_data.h"
#include "engine/core/log.h"

#include <cmath>
#include <limits>

namespace save_ranges {

namespace {

// A whole number that is not a count from nothing.
struct Named {
  std::string_view path;
  int64_t least;
  // What a win or a session adds to: its most is half of its type's, so that one gain cannot pass the type's end. A
  // number that nothing is added to holds anything up to its type's most.
  bool grows = true;
};

constexpr int64_t kAnyValue = std::numeric_limits<int64_t>::min();

constexpr Named kNamed[] = {
    // The saga's levels, spas and maps count from one.
    {"Progress.MaxUnlockedLevel", 1},
    {"Progress.SageLocationClaimedId", 1},
    {"Progress.SageUnlockedMapId", 1},
    // A chapter's reward is counted from its first level.
    {"ClaimData.ChapterRewardCurrentLevel", 1},
    // -1 marks none yet.
    {"Progress.LatestLevelTutorialCompleted", -1},
    {"LotteryWheelData.Entry.LayoutIndex", LotteryWheelEntry::None},
    // A claim of the spa pass writes the smallest date-time's Unix second, which reads as the longest time ago.
    {"Stats.SpaPassPoppedTime", -DateTime::kUnixEpochTicks / TimeSpan::kTicksPerSecond},
    // The item of a reward the save keeps, in a purchase or an event's copy of its prizes: -1 is one of its kind at
    // random, as a random piece of furniture.
    {"*.TargetId", -1},
    {"*.ID", -1},
    // A feature's hash of its name is no amount: every value of its type is some name's, and it is only compared.
    {"*.hashString", kAnyValue, false},
};

// A name that begins with "*." stands for that field in any record.
bool Names(std::string_view name, std::string_view path) {
  if (name.starts_with("*.")) return path.ends_with(name.substr(1)) || path == name.substr(2);
  return name == path;
}

}  // namespace

Range RangeOf(std::string_view path, FieldType::Limits type) {
  Named rule{"", 0};
  for (const Named& named : kNamed) {
    if (Names(named.path, path)) rule = named;
  }
  return {std::max(rule.least, type.least), rule.grows ? type.most / 2 : type.most};
}

namespace {

// Each scalar's path, type and place, beside the same field of a record just made, which holds its default: null
// where a container of the new record cannot hold an entry.
using Visit = std::function<void(const std::string& path, const FieldType& type, void* value, void* made)>;

void Walk(const FieldType& type, void* value, void* made, std::string& path, const Visit& visit) {
  switch (type.kind) {
    case FieldType::Kind::Scalar: visit(path, type, value, made); break;
    case FieldType::Kind::Record: {
      const std::vector<FieldSlot> defaults = made ? type.Fields(made) : std::vector<FieldSlot>();
      const std::vector<FieldSlot> fields = type.Fields(value);
      for (size_t i = 0; i < fields.size(); ++i) {
        const size_t length = path.size();
        if (!path.empty()) path += '.';
        path += fields[i].name;
        Walk(*fields[i].type, fields[i].value, i < defaults.size() ? defaults[i].value : nullptr, path, visit);
        path.resize(length);
      }
      break;
    }
    case FieldType::Kind::List:
    case FieldType::Kind::Map:
    case FieldType::Kind::Nullable: {
      // Every entry's defaults are those of an entry that the new record's container makes.
      const bool listed = type.kind != FieldType::Kind::Nullable;
      if (listed) path += "[]";
      type.ForEach(value, [&](const std::string& key, void* element) {
        Walk(type.Element(), element, made ? type.Reach(made, 0, key) : nullptr, path, visit);
      });
      if (listed) path.resize(path.size() - 2);
      break;
    }
    case FieldType::Kind::Reference: break;
  }
}

int64_t ValueOf(const FieldType& type, const void* value) { return std::get<int64_t>(type.Get(value)); }

void Move(const std::string& path, const FieldType& type, void* value, int64_t within, int& moved) {
  Log::Warning("The save's {} of {} is read as {}", path, ValueOf(type, value), within);
  type.Set(value, within);
  ++moved;
}

// An enumeration holds one of the values it names; any other reads as a new record's, as a language the game does not
// know reads as none chosen. Where no new record stands beside it, it reads as its first name.
void ReadEnumerationIntoItsNames(const std::string& path, const FieldType& type, void* value, const void* made,
                                 int& moved) {
  const auto& names = type.EnumerationNames()->Entries();
  const int64_t read = ValueOf(type, value);
  if (names.empty() || std::ranges::any_of(names, [&](const EnumNames::Entry& name) { return name.value == read; }))
    return;
  Move(path, type, value, made ? ValueOf(type, made) : names.front().value, moved);
}

void ReadWholeNumberIntoRange(const std::string& path, const FieldType& type, void* value, int& moved) {
  const Range range = RangeOf(path, *type.IntegerLimits());
  const int64_t read = ValueOf(type, value);
  if (read < range.least || read > range.most)
    Move(path, type, value, std::clamp(read, range.least, range.most), moved);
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

}  // namespace

void ForEachNumber(UserData& user,
                   const std::function<void(const std::string& path, const FieldType& type, int64_t value)>& visit) {
  std::string walked;
  Walk(TypeOf<UserData>(), &user, nullptr, walked,
       [&](const std::string& path, const FieldType& type, void* value, void*) {
         if (type.IntegerLimits()) visit(path, type, ValueOf(type, value));
       });
}

int ReadIntoRanges(const FieldType& type, void* record, void* made) {
  int moved = 0;
  std::string walked;
  Walk(type, record, made, walked, [&](const std::string& path, const FieldType& scalar, void* value, void* fresh) {
    if (scalar.EnumerationNames()) {
      ReadEnumerationIntoItsNames(path, scalar, value, fresh, moved);
    } else if (scalar.IntegerLimits()) {
      ReadWholeNumberIntoRange(path, scalar, value, moved);
    } else {
      ReadFractionIntoRange(path, scalar, value, moved);
    }
  });
  return moved;
}

int ReadIntoRanges(UserData& user) {
  UserData made;
  return ReadIntoRanges(TypeOf<UserData>(), &user, &made);
}

}  // namespace save_ranges
