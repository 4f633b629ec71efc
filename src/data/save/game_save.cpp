// The locator's side of the save record: reading it at start-up and writing it back.
#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "data/save/cloud_save_handler.h"
#include "data/save/grant_notes.h"
#include "data/save/save_batch.h"
#include "data/save/save_data_manager.h"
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

std::optional<UserData> ReadBackup() {
  if (Zoq::Save()->GetString(Parameter::USERDATA_BACKUP_KEY).empty()) return std::nullopt;
  return Zoq::Save()->ParseStored<UserData>(Parameter::USERDATA_BACKUP_KEY);
}

std::optional<UserData> ReadStoredRecord() {
  if (!Zoq::Save()->HasKey(Parameter::USERDATA_KEY)) return std::nullopt;
  std::optional<UserData> stored = Zoq::Save()->ParseStored<UserData>(Parameter::USERDATA_KEY);
  if (stored && stored->lastVersion != kVersionNeedingRepair) return stored;

  std::optional<UserData> backup = ReadBackup();
  if (!stored) Log::Warning("The save cannot be read; going on with {}", backup ? "its backup" : "a new one");
  if (backup && stored) backup->MergeWithOtherData(*stored);
  return backup ? backup : stored;
}

}  // namespace

void G::Load() {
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
  GrantNotes::Saved(Zoq::Save()->SetStrings(entries));
  if (!trackingData) return;

  const auto& cloud = gameSupport->socialHandler->cloudSaveHandler;
  if (uploadToServer && cloud && gameSupport->nativeWrapper->IsPlatformServiceSignedIn()) {
    Detach(cloud->UploadCloudSave(*userData, *trackingData));
  }
}
