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
// The last record that was read whole, for when the save cannot be read at all. "userData.backup" is another thing:
// what the repair of one version left.
constexpr std::string_view kLastReadKey = "userData.lastRead";

struct Reading {
  std::string text;
  UserData record;
  JsonLeftovers leftovers;
};

// As far as the text can be read; nothing when it holds no record at all, "{}" among them.
std::optional<Reading> ReadRecord(std::string_view key) {
  Reading reading{.text = Zoq::Save()->GetString(key)};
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

// What stands in for a save that could not be read whole: the part that was read when only some fields failed, else
// the last copy read whole, the backup, what could be read, or nothing.
std::optional<UserData> StandIn(std::optional<Reading> main) {
  Zoq::Save()->KeepAside(Parameter::USERDATA_KEY);
  SaveNotices::CouldNotRead();
  if (main && !main->leftovers.cut) {
    Log::Warning("The save's {} could not be read and start anew; the rest of it stands",
                 fmt::join(main->leftovers.fields, ", "));
    return std::move(main->record);
  }
  if (std::optional<Reading> copy = ReadRecord(kLastReadKey); copy && copy->leftovers.Whole()) {
    Log::Warning("The save cannot be read; going on with the copy last read whole");
    return std::move(copy->record);
  }
  if (std::optional<UserData> backup = ReadBackup()) {
    Log::Warning("The save cannot be read; going on with its backup");
    return backup;
  }
  Log::Warning("The save cannot be read; going on with {}", main ? "what of it could be read" : "a new one");
  return main ? std::optional(std::move(main->record)) : std::nullopt;
}

std::optional<UserData> ReadStoredRecord() {
  if (!Zoq::Save()->HasKey(Parameter::USERDATA_KEY)) return std::nullopt;
  std::optional<Reading> main = ReadRecord(Parameter::USERDATA_KEY);
  if (!main || !main->leftovers.Whole()) return StandIn(std::move(main));
  if (Zoq::Save()->GetString(kLastReadKey) != main->text) Zoq::Save()->SetString(kLastReadKey, main->text);
  if (main->record.lastVersion == kVersionNeedingRepair) return Repaired(std::move(main->record));
  return std::move(main->record);
}

}  // namespace

void G::Load() {
  SaveNotices::Watch();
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
  GrantNotes::Saved(written);
  SaveNotices::ShowDue();
  if (!trackingData) return;

  const auto& cloud = gameSupport->socialHandler->cloudSaveHandler;
  if (uploadToServer && cloud && gameSupport->nativeWrapper->IsPlatformServiceSignedIn()) {
    cloud->KeepCloudSaveUpToDate(*userData, *trackingData);
  }
}
