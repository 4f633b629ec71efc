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
#include "engine/core/log.h"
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

// A copy of the save. One that this game wrote whole holds every field.
struct Copy {
  std::string text;
  bool complete;
};

// Freshest first: the last save written whole, kept in a file of its own; the record that the last start read whole;
// and what the repair of one version left.
std::vector<Copy> Copies() {
  std::vector<Copy> copies;
  if (std::optional<std::string> kept = Zoq::Save()->GetCopy(Parameter::USERDATA_KEY)) copies.push_back({*kept, true});
  if (Zoq::Save()->HasKey(kLastReadKey)) copies.push_back({Zoq::Save()->GetString(kLastReadKey), true});
  if (Zoq::Save()->HasKey(Parameter::USERDATA_BACKUP_KEY)) {
    copies.push_back({Zoq::Save()->GetString(Parameter::USERDATA_BACKUP_KEY), false});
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

// A member past the point where the text broke, as garbage written over part of it leaves the rest in place: found
// again by its name, where the text goes on.
std::optional<std::string_view> Resumed(std::string_view text, size_t from, std::string_view name) {
  const std::string key = fmt::format(R"("{}":)", name);
  const size_t found = text.find(key, from);
  if (found == std::string_view::npos) return std::nullopt;
  try {
    return SkimJsonValue(text.substr(found + key.size()));
  } catch (const JsonError&) {
    return std::nullopt;
  }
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

// What mending took from the copies, and what no copy held.
struct Mending {
  std::vector<std::string> fromCopies;
  std::vector<std::string> lost;
};

// The record's text, with each member that is missing or does not fit taken from the freshest copy that holds it
// fitting, and each member record mended within in the same way, so that one damaged field costs only what was done
// to it since that copy. A member that no copy holds keeps what of it can be read. `record` is only read into, as a
// scratch of the record's layout.
std::string MendRecord(const FieldSlot& record, const std::string& path, std::optional<std::string_view> mine,
                       const std::vector<std::optional<std::string_view>>& theirs, Mending& mending) {
  const JsonObjectPrefix members = Split(mine);
  std::vector<Members> copies;
  for (const auto& text : theirs) copies.push_back(Split(text).members);
  std::string mended = "{";
  for (const FieldSlot& field : record.type->Fields(record.value)) {
    const std::string fieldPath = path.empty() ? std::string(field.name) : fmt::format("{}.{}", path, field.name);
    std::optional<std::string_view> own = Member(members.members, field.name);
    if (!own && members.broken) own = Resumed(*mine, members.brokenAt, field.name);
    // A record that breaks off is mended as far as it goes; any other value that breaks off may be wrong.
    if (members.brokenMember && members.brokenMember->first == field.name &&
        members.brokenMember->second.starts_with('{')) {
      own = members.brokenMember->second;
    }
    std::vector<std::optional<std::string_view>> others;
    for (const Members& copy : copies) others.push_back(Member(copy, field.name));
    const auto copy = [&] {
      return std::ranges::find_if(others, [&](const auto& other) { return other && Fits(field, *other); });
    };
    std::optional<std::string> chosen;
    if (own && own->starts_with('{') && IsMendable(field)) {
      chosen = MendRecord(field, fieldPath, own, others, mending);
    } else if (own && Fits(field, *own)) {
      chosen = std::string(*own);
    } else if (const auto found = copy(); found != others.end()) {
      chosen = std::string(**found);
      mending.fromCopies.push_back(fieldPath);
    } else if (own) {
      // What is no JSON at all would cut the rest of the record short.
      if (Json::Parse(*own)) chosen = std::string(*own);
      mending.lost.push_back(fieldPath);
    } else if (members.broken) {
      mending.lost.push_back(fieldPath);
    }
    if (chosen) mended += fmt::format(R"("{}":{},)", field.name, *chosen);
  }
  if (mended.size() > 1) mended.pop_back();
  return mended + '}';
}

std::optional<UserData> Mend(std::optional<std::string_view> text, const std::vector<Copy>& copies, Mending& mending) {
  UserData layout;
  std::vector<std::optional<std::string_view>> theirs;
  for (const Copy& copy : copies) theirs.emplace_back(copy.text);
  std::optional<Reading> reading =
      ReadText(MendRecord({"the record", &TypeOf<UserData>(), &layout}, "", text, theirs, mending));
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

// A save that reads whole and holds every field that its copy holds is taken as it stands; any other is mended from its
// copies, kept aside for support, and the player is told.
std::optional<UserData> ReadStoredRecord() {
  const std::vector<Copy> copies = Copies();
  const bool stored = Zoq::Save()->HasKey(Parameter::USERDATA_KEY);
  if (!stored && copies.empty()) {
    // Nothing is left to go on with, yet the player who had a save is told why it is gone.
    if (Zoq::Save()->WasDamaged()) {
      Log::Warning("The save was lost with the damaged store, and it has no copy; going on with a new one");
      SaveNotices::CouldNotRead(false);
    }
    return std::nullopt;
  }
  const std::optional<std::string> text =
      stored ? std::optional(Zoq::Save()->GetString(Parameter::USERDATA_KEY)) : std::nullopt;
  std::optional<Reading> main = text ? ReadText(*text) : std::nullopt;
  const bool whole = main && main->leftovers.Whole();
  Mending mending;
  std::optional<UserData> mended;
  const bool differs = whole && !copies.empty() && copies.front().complete && copies.front().text != main->text;
  if (!whole || differs) mended = Mend(text, copies, mending);
  if (whole && mending.fromCopies.empty()) {
    if (Zoq::Save()->GetString(kLastReadKey) != main->text) Zoq::Save()->SetString(kLastReadKey, main->text);
    if (main->record.lastVersion == kVersionNeedingRepair) return Repaired(std::move(main->record));
    return std::move(main->record);
  }

  if (stored) Zoq::Save()->KeepAside(Parameter::USERDATA_KEY);
  if (!stored) {
    Log::Warning("The save is missing from the store; going on with its copy");
  } else if (!mending.fromCopies.empty()) {
    Log::Warning("The save's {} came from its copy", Listed(mending.fromCopies));
  }
  if (!mending.lost.empty()) {
    Log::Warning("The save's {} could not be read and start anew; the rest of it stands", Listed(mending.lost));
  }
  if (!mended) Log::Warning("The save cannot be read; going on with a new one");
  SaveNotices::CouldNotRead(mended && mending.lost.empty() && !mending.fromCopies.empty());
  return mended;
}

}  // namespace

void G::Load() {
  SaveNotices::Watch();
  RestoreLostEntries();
  GrantNotes::Load();
  std::optional<UserData> stored = ReadStoredRecord();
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
  const bool written = Zoq::Save()->SetStrings(entries);
  if (written) Zoq::Save()->KeepCopy(entries);
  GrantNotes::Saved(written);
  SaveNotices::ShowDue();
  if (!trackingData) return;

  const auto& cloud = gameSupport->socialHandler->cloudSaveHandler;
  if (uploadToServer && cloud && gameSupport->nativeWrapper->IsPlatformServiceSignedIn()) {
    cloud->KeepCloudSaveUpToDate(*userData, *trackingData);
  }
}
