// The locator's side of the save record: reading it at start-up and writing it back.
#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "data/save/cloud_save_handler.h"
#include "data/save/grant_notes.h"
#include "data/save/save_batch.h"
#include "data/save/save_data_manager.h"
#include "data/save/save_notices.h"
#include "data/save/user_data.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/native/native_wrapper.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "services/tracking/tracking_handler.h"
#include "social/social_handler.h"

namespace {

// This version could lose parts of the record, but left a backup of it.
constexpr std::string_view kVersionNeedingRepair = "1.1.23";
// The record that the last start read whole. "userData.backup" is another thing: what the repair of one version left.
const std::string& kLastReadKey = Parameter::USERDATA_LAST_READ_KEY;

using Members = std::vector<std::pair<std::string_view, std::string_view>>;

struct Reading {
  std::string text;
  UserData record;
  JsonLeftovers leftovers;
};

// As far as the text can be read; nothing when it holds no record at all, "{}" among them.
std::optional<Reading> ReadText(std::string text) {
  Reading reading{.text = std::move(text)};
  try {
    reading.leftovers = FromJsonLeniently(reading.text, reading.record);
  } catch (const JsonError&) {
    return std::nullopt;
  }
  const auto json = reading.leftovers.Whole() ? Json::Parse(reading.text) : std::nullopt;
  if (json && json->AsMembers().empty()) return std::nullopt;
  return reading;
}

std::optional<UserData> ReadBackup() {
  if (Zoq::Save()->GetString(Parameter::USERDATA_BACKUP_KEY).empty()) return std::nullopt;
  return Zoq::Save()->ParseStored<UserData>(Parameter::USERDATA_BACKUP_KEY);
}

UserData Repaired(UserData stored) {
  std::optional<UserData> backup = ReadBackup();
  if (!backup) return stored;
  backup->MergeWithOtherData(stored);
  return std::move(*backup);
}

// Each save that is written is numbered, and the number goes to disk in the same write, into the store and into its
// copy alike, so that a field is mended only from a copy of the same save as the rest. A save of an older version has
// no number, nor have its copies, and is mended from the freshest copy that holds the field, as it always was.
const std::string& kNumberKey = Parameter::USERDATA_NUMBER_KEY;
const std::string& kLastReadNumberKey = Parameter::USERDATA_LAST_READ_NUMBER_KEY;

// The highest number written or read so far; the next save that differs takes the one after.
int64_t lastNumber = 0;
const ResetHook kReset = ResetHook::For(lastNumber);

std::optional<int64_t> NumberIn(const std::optional<std::string>& text) {
  return text ? ParseInteger(*text) : std::nullopt;
}

std::optional<int64_t> StoredNumber(const std::string& key) {
  return Zoq::Save()->HasKey(key) ? NumberIn(Zoq::Save()->GetString(key)) : std::nullopt;
}

// A copy of the save. One that this game wrote whole holds every field.
struct Copy {
  std::string text;
  bool complete;
  std::optional<int64_t> number;
  // The copy kept in a file of its own, which holds what was written with the save as well.
  bool besideTheStore = false;
};

// Freshest first: the last save written whole, kept in a file of its own; the record that the last start read whole;
// and what the repair of one version left.
std::vector<Copy> Copies() {
  std::vector<Copy> copies;
  if (std::optional<std::string> kept = Zoq::Save()->GetCopy(Parameter::USERDATA_KEY)) {
    copies.push_back({*kept, true, NumberIn(Zoq::Save()->GetCopy(kNumberKey)), true});
  }
  if (Zoq::Save()->HasKey(kLastReadKey)) {
    copies.push_back({Zoq::Save()->GetString(kLastReadKey), true, StoredNumber(kLastReadNumberKey)});
  }
  if (Zoq::Save()->HasKey(Parameter::USERDATA_BACKUP_KEY)) {
    copies.push_back({Zoq::Save()->GetString(Parameter::USERDATA_BACKUP_KEY), false, std::nullopt});
  }
  return copies;
}

JsonObjectPrefix Split(std::optional<std::string_view> text) {
  return text ? SplitJsonObjectAsFarAsItGoes(*text) : JsonObjectPrefix();
}

std::optional<std::string_view> Member(const Members& members, std::string_view name) {
  const auto found = std::ranges::find(members, name, &Members::value_type::first);
  return found == members.end() ? std::nullopt : std::optional(found->second);
}

std::string Key(std::string_view name) { return fmt::format(R"("{}":)", name); }

size_t EndOf(std::string_view text, std::string_view value) { return value.data() + value.size() - text.data(); }

// A member past the point where the text broke, as garbage written over part of it leaves the rest in place: found
// again by its name, where the text goes on. The members of a record come in their declared order, so each is looked
// for after the one found before it. A save of an earlier version wrote a few in another order: one of those found
// out of its turn is taken from a copy of the same save, or else lost.
std::optional<std::string_view> Resumed(std::string_view text, size_t from, std::string_view name) {
  const std::string key = Key(name);
  const size_t found = text.find(key, from);
  if (found == std::string_view::npos) return std::nullopt;
  try {
    return SkimJsonValue(text.substr(found + key.size()));
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// A record that breaks off runs on, as far as the text can tell, to its end. It ends at the latest where another
// member of its own record is found again: what lies beyond belongs to another record, whose fields of the same names
// must not be taken for its own. Any other member, not only those declared after it, since a save of an earlier
// version wrote its members in another order.
std::string_view WithinItsRecord(std::string_view text, std::string_view broken, std::string_view name,
                                 std::span<const std::string_view> siblings) {
  size_t end = text.size();
  const size_t from = broken.data() - text.data() + 1;
  for (std::string_view sibling : siblings) {
    if (sibling != name) end = std::min(end, text.find(Key(sibling), from));
  }
  return text.substr(broken.data() - text.data(), end - (broken.data() - text.data()));
}

// Whether the value reads into its field with nothing left over. The save never writes a record or a list as null,
// which would read as its default.
bool Fits(const FieldSlot& field, std::string_view value) {
  if (value == "null" && field.type->kind != FieldType::Kind::Nullable) return false;
  try {
    ReadJson(value, *field.type, field.value);
  } catch (const JsonError&) {
    return false;
  }
  return true;
}

// A record whose fields are known; a class's are placed by its registered class, and are taken whole.
bool IsMendable(const FieldSlot& field) {
  return field.type->kind == FieldType::Kind::Record && !field.type->Fields(field.value).empty();
}

// What mending took from the copies, and what no copy of the same save held.
struct Mending {
  std::vector<std::string> fromCopies;
  std::vector<std::string> lost;
};

using Texts = std::vector<std::optional<std::string_view>>;

// The record's text, with each member that is missing or does not fit taken from the first of `theirs` that holds it
// fitting, and each member record mended within in the same way, so that one damaged field costs only that field.
// `theirs` are copies of the same save; `others` are copies of other saves, which only tell that a member is missing.
// A member that no copy of the same save holds keeps what of it can be read, and is lost. `record` is only read into,
// as a scratch of the record's layout.
std::string MendRecord(const FieldSlot& record, const std::string& path, std::optional<std::string_view> mine,
                       const Texts& theirs, const Texts& others, Mending& mending) {
  const JsonObjectPrefix members = Split(mine);
  std::vector<Members> copies, witnesses;
  for (const auto& text : theirs) copies.push_back(Split(text).members);
  for (const auto& text : others) witnesses.push_back(Split(text).members);
  const std::vector<FieldSlot> fields = record.type->Fields(record.value);
  std::vector<std::string_view> names;
  for (const FieldSlot& field : fields) names.push_back(field.name);
  // Past the break, members are looked for from the end of the last one read before it: the break may lie past the
  // quote that opens the next name, and a value that breaks off may run on, as far as the text can tell, to its end.
  size_t resumeFrom = members.brokenMember      ? members.brokenMember->second.data() - mine->data()
                      : members.members.empty() ? 0
                                                : EndOf(*mine, members.members.back().second);
  std::string mended = "{";
  for (size_t index = 0; index < fields.size(); ++index) {
    const FieldSlot& field = fields[index];
    const std::string fieldPath = path.empty() ? std::string(field.name) : fmt::format("{}.{}", path, field.name);
    std::optional<std::string_view> own = Member(members.members, field.name);
    const bool brokenOff = members.brokenMember && members.brokenMember->first == field.name;
    if (!own && members.broken && !brokenOff) own = Resumed(*mine, resumeFrom, field.name);
    // A record that breaks off is mended as far as it goes; any other value that breaks off may be wrong.
    if (brokenOff && members.brokenMember->second.starts_with('{')) {
      own = WithinItsRecord(*mine, members.brokenMember->second, field.name, names);
    }
    if (own && members.broken) resumeFrom = std::max(resumeFrom, EndOf(*mine, *own));
    Texts fromTheirs, fromOthers;
    for (const Members& copy : copies) fromTheirs.push_back(Member(copy, field.name));
    for (const Members& witness : witnesses) fromOthers.push_back(Member(witness, field.name));
    const auto copy = [&] {
      return std::ranges::find_if(fromTheirs, [&](const auto& other) { return other && Fits(field, *other); });
    };
    const bool witnessed = std::ranges::any_of(fromOthers, [](const auto& other) { return other.has_value(); });
    std::optional<std::string> chosen;
    if (own && own->starts_with('{') && IsMendable(field)) {
      chosen = MendRecord(field, fieldPath, own, fromTheirs, fromOthers, mending);
    } else if (own && Fits(field, *own)) {
      chosen = std::string(*own);
    } else if (const auto found = copy(); found != fromTheirs.end()) {
      chosen = std::string(**found);
      mending.fromCopies.push_back(fieldPath);
    } else if (own) {
      // What is no JSON at all would cut the rest of the record short.
      if (Json::Parse(*own)) chosen = std::string(*own);
      mending.lost.push_back(fieldPath);
    } else if (members.broken || witnessed) {
      mending.lost.push_back(fieldPath);
    }
    if (chosen) mended += fmt::format(R"("{}":{},)", field.name, *chosen);
  }
  if (mended.size() > 1) mended.pop_back();
  return mended + '}';
}

std::optional<UserData> Mend(std::optional<std::string_view> text, const std::vector<const Copy*>& same,
                             const std::vector<const Copy*>& other, Mending& mending) {
  UserData layout;
  Texts theirs, others;
  for (const Copy* copy : same) theirs.emplace_back(copy->text);
  for (const Copy* copy : other) others.emplace_back(copy->text);
  std::optional<Reading> reading =
      ReadText(MendRecord({"the record", &TypeOf<UserData>(), &layout}, "", text, theirs, others, mending));
  return reading ? std::optional(std::move(reading->record)) : std::nullopt;
}

// The entries written with the save, such as the grant notes, come back from its copy when the store lost the save,
// as a damaged file does.
void RestoreLostEntries() {
  if (Zoq::Save()->HasKey(Parameter::USERDATA_KEY)) return;
  std::vector<std::pair<std::string, std::string>> lost;
  for (auto& entry : Zoq::Save()->Copied()) {
    if (entry.first != Parameter::USERDATA_KEY && !Zoq::Save()->HasKey(entry.first)) lost.push_back(std::move(entry));
  }
  if (!lost.empty()) Zoq::Save()->SetStrings(lost);
}

// A save cut short near its start names most of its fields: the log names a few.
std::string Listed(const std::vector<std::string>& fields) {
  constexpr size_t kNamed = 6;
  if (fields.size() <= kNamed) return fmt::format("{}", fmt::join(fields, ", "));
  return fmt::format("{}, and {} more fields", fmt::join(fields.begin(), fields.begin() + kNamed, ", "),
                     fields.size() - kNamed);
}

// The freshest of the other saves that reads whole: by number, then those without one in the order of the copies.
std::optional<std::pair<const Copy*, UserData>> FreshestWhole(std::vector<const Copy*> others) {
  std::ranges::stable_sort(others, std::greater(), [](const Copy* copy) { return copy->number.value_or(-1); });
  for (const Copy* copy : others) {
    if (std::optional<Reading> reading = ReadText(copy->text); reading && reading->leftovers.Whole()) {
      return std::pair(copy, std::move(reading->record));
    }
  }
  return std::nullopt;
}

std::string NotesStored() {
  return Zoq::Save()->HasKey(GrantNotes::kKey) ? Zoq::Save()->GetString(GrantNotes::kKey) : "{}";
}

// An earlier save that stands in for the store's goes back into the store whole, with what was written with it, such
// as the grant notes of the grants that it holds: nothing of the later save stays beside it.
void PutBack(const Copy& earlier) {
  std::vector<std::pair<std::string, std::string>> entries;
  if (earlier.besideTheStore) {
    entries = Zoq::Save()->Copied();
  } else {
    entries = {{Parameter::USERDATA_KEY, earlier.text}};
    if (earlier.number) entries.emplace_back(kNumberKey, std::to_string(*earlier.number));
    // The notes of the grants made since would keep a grant that the store offers again from being made again.
    if (earlier.number && Zoq::Save()->HasKey(Parameter::GRANT_NOTES_LAST_READ_KEY)) {
      entries.emplace_back(GrantNotes::kKey, Zoq::Save()->GetString(Parameter::GRANT_NOTES_LAST_READ_KEY));
    }
  }
  Zoq::Save()->SetStrings(entries);
}

// What damaged files left of the save where each lost its end: the store's, its copy's or the record that the last
// start read, whichever holds the most. Only one is read, so that nothing of two saves is put together.
std::optional<std::string> LongestBeginning() {
  std::vector<std::string> left = Zoq::Save()->BeginningsOf(Parameter::USERDATA_KEY);
  for (std::string& text : Zoq::Save()->BeginningsOf(kLastReadKey)) left.push_back(std::move(text));
  const auto longest = std::ranges::max_element(left, {}, &std::string::size);
  return longest == left.end() ? std::nullopt : std::optional(std::move(*longest));
}

// A save of which nothing whole is left, but its beginning: what that holds stands, and the rest starts anew.
std::optional<UserData> ReadWhatIsLeft(std::string_view beginning) {
  Mending mending;
  std::optional<UserData> kept = Mend(beginning, {}, {}, mending);
  if (!kept) {
    Log::Warning("The save was lost with the damaged store and its copy; going on with a new one");
    SaveNotices::Read(SaveNotices::Reading::Lost);
    return std::nullopt;
  }
  Log::Warning(
      "The damaged store and its copy lost the end of the save: its {} could not be read and start anew; the "
      "rest of it stands",
      Listed(mending.lost));
  SaveNotices::Read(SaveNotices::Reading::PartKept);
  return kept;
}

// A save that reads whole and holds every field that its copy holds is taken as it stands. Any other is mended from the
// copies of the same save and kept aside for support; where they cannot make it whole, the freshest earlier save that
// is whole stands in its place, whole. The player is told either way.
std::optional<UserData> ReadStoredRecord() {
  const std::vector<Copy> copies = Copies();
  const bool stored = Zoq::Save()->HasKey(Parameter::USERDATA_KEY);
  const std::optional<int64_t> number = StoredNumber(kNumberKey);
  lastNumber = std::max(lastNumber, number.value_or(0));
  for (const Copy& copy : copies) lastNumber = std::max(lastNumber, copy.number.value_or(0));
  if (!stored && copies.empty()) {
    if (std::optional<std::string> left = LongestBeginning()) return ReadWhatIsLeft(*left);
    // Nothing is left to go on with, yet the player who had a save is told why it is gone.
    if (Zoq::Save()->WasDamaged()) {
      if (!Zoq::Save()->CopyWasDamaged()) {
        Log::Warning("The save was lost with the damaged store, and it has no copy; going on with a new one");
      } else if (Zoq::Save()->StoreWasDamaged()) {
        Log::Warning("The save was lost with the damaged store, and its copy was damaged too; going on with a new one");
      } else {
        Log::Warning("The save is missing from the store, and its copy was damaged; going on with a new one");
      }
      SaveNotices::Read(SaveNotices::Reading::Lost);
    }
    return std::nullopt;
  }
  const std::optional<std::string> text =
      stored ? std::optional(Zoq::Save()->GetString(Parameter::USERDATA_KEY)) : std::nullopt;
  std::optional<Reading> main = text ? ReadText(*text) : std::nullopt;
  const bool whole = main && main->leftovers.Whole();
  // Once saves are numbered, a copy of another number, or of none, is another save.
  const bool numbered = number || std::ranges::any_of(copies, [](const Copy& copy) { return copy.number.has_value(); });
  std::vector<const Copy*> same, other;
  for (const Copy& copy : copies) (!numbered || (number && copy.number == number) ? same : other).push_back(&copy);
  Mending mending;
  std::optional<UserData> mended;
  const bool differs = whole && !copies.empty() && copies.front().complete && copies.front().text != main->text;
  if (!whole || differs) mended = Mend(text, same, other, mending);
  if (whole && mending.fromCopies.empty() && mending.lost.empty()) {
    if (Zoq::Save()->GetString(kLastReadKey) != main->text || StoredNumber(kLastReadNumberKey) != number) {
      Zoq::Save()->SetStrings({{kLastReadKey, main->text},
                               {kLastReadNumberKey, number ? std::to_string(*number) : ""},
                               {Parameter::GRANT_NOTES_LAST_READ_KEY, NotesStored()}});
    }
    if (main->record.lastVersion == kVersionNeedingRepair) return Repaired(std::move(main->record));
    return std::move(main->record);
  }

  if (stored) Zoq::Save()->KeepAside(Parameter::USERDATA_KEY);
  if (!mended || !mending.lost.empty()) {
    if (auto earlier = FreshestWhole(other)) {
      const Copy* copy = earlier->first;
      if (!stored) {
        Log::Warning("The save is missing from the store, and no copy of it is left; the save before it stands");
      } else if (!mended) {
        Log::Warning("The save cannot be read, and no copy of it is left; the save before it stands");
      } else {
        Log::Warning(
            "The save's {} could not be read, and no copy of the same save holds {}; the save before it stands",
            Listed(mending.lost), mending.lost.size() == 1 ? "it" : "them");
      }
      PutBack(*copy);
      // Without a number of its own, the save that stood may have been this very one.
      const bool later = number && copy->number < number;
      SaveNotices::Read(later ? SaveNotices::Reading::RestoredEarlier : SaveNotices::Reading::Restored);
      return std::move(earlier->second);
    }
  }
  if (!stored) {
    Log::Warning("The save is missing from the store; going on with its copy");
  } else if (!mending.fromCopies.empty()) {
    Log::Warning("The save's {} came from its copy", Listed(mending.fromCopies));
  }
  if (!mending.lost.empty()) {
    Log::Warning("The save's {} could not be read and start anew; the rest of it stands", Listed(mending.lost));
  }
  if (!mended) Log::Warning("The save cannot be read; going on with a new one");
  SaveNotices::Read(!mended                ? SaveNotices::Reading::Lost
                    : mending.lost.empty() ? SaveNotices::Reading::Restored
                                           : SaveNotices::Reading::PartKept);
  return mended;
}

}  // namespace

void G::Load() {
  SaveNotices::Watch();
  RestoreLostEntries();
  std::optional<UserData> stored = ReadStoredRecord();
  // After the record, which may bring back an earlier save with the notes written with it.
  GrantNotes::Load();
  firstTimePlaying = !stored;
  userData = std::make_shared<UserData>(stored ? std::move(*stored) : UserData::NewUserData());
  userData->Verify();
  userData->Init(firstTimePlaying, Application::kVersion);
}

void G::Save(bool uploadToServer) {
  if (SaveBatch::Defer(uploadToServer)) return;
  // One write, so that a grant noted beside the record is on disk exactly when the record that holds it is.
  std::vector<std::pair<std::string, std::string>> entries{{Parameter::USERDATA_KEY, ToJson(*userData)},
                                                           GrantNotes::Entry()};
  const auto& trackingData = gameSupport->trackingHandler->trackingData;
  if (trackingData) entries.emplace_back(Parameter::TRACKINGDATA_KEY, ToJson(*trackingData));
  // Numbered anew only when something changed, so that a save that changes nothing writes nothing.
  const bool changes = std::ranges::any_of(entries, [](const auto& entry) {
    return !Zoq::Save()->HasKey(entry.first) || Zoq::Save()->GetString(entry.first) != entry.second;
  });
  lastNumber = std::max(lastNumber, StoredNumber(kNumberKey).value_or(0));
  const bool numbered = Zoq::Save()->HasKey(kNumberKey);
  entries.emplace_back(kNumberKey,
                       changes || !numbered ? std::to_string(++lastNumber) : Zoq::Save()->GetString(kNumberKey));
  const bool written = Zoq::Save()->SetStrings(entries);
  if (written) Zoq::Save()->KeepCopy(std::move(entries));
  GrantNotes::Saved(written);
  SaveNotices::ShowDue();
  if (!trackingData) return;

  const auto& cloud = gameSupport->socialHandler->cloudSaveHandler;
  if (uploadToServer && cloud && gameSupport->nativeWrapper->IsPlatformServiceSignedIn()) {
    cloud->KeepCloudSaveUpToDate(*userData, *trackingData);
  }
}
