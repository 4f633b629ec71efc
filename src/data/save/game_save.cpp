// The locator's side of the save record: reading it at start-up and writing it back.
#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "data/save/cloud_save_handler.h"
#include "data/save/grant_notes.h"
#include "data/save/save_batch.h"
#include "data/save/save_data_manager.h"
#include "data/save/save_digest.h"
#include "data/save/save_notices.h"
#include "data/save/save_reading.h"
#include "data/save/user_data.h"
#include "engine/core/frame.h"
#include "framework/native/native_wrapper.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "services/tracking/tracking_handler.h"
#include "social/social_handler.h"

namespace {

// Each save that is written is numbered, and the number goes to disk in the same write, into the store and into its
// copy alike: of two saves, the higher number is the later.
const std::string& kNumberKey = Parameter::USERDATA_NUMBER_KEY;

// The highest number written or read so far; the next save that differs takes the one after.
int64_t lastNumber = 0;
const ResetHook kReset = ResetHook::For(lastNumber);

std::optional<int64_t> StoredNumber() {
  return Zoq::Save()->HasKey(kNumberKey) ? SaveReading::NumberIn(Zoq::Save()->GetString(kNumberKey)) : std::nullopt;
}

}  // namespace

void G::Load() {
  SaveNotices::Watch();
  SaveReading::Outcome read = SaveReading::Read();
  lastNumber = std::max(lastNumber, read.highestNumber);
  // What was written with the record comes with it, from the unit that the reading took: the store may still hold
  // another save's where the start could not write that unit into it.
  GrantNotes::Load(read.notes, read.stored);
  gameSupport->trackingHandler->trackingData =
      read.tracking ? std::make_shared<TrackingData>(std::move(*read.tracking)) : nullptr;
  firstTimePlaying = !read.record;
  userData = std::make_shared<UserData>(read.record ? std::move(*read.record) : UserData::NewUserData());
  userData->Verify();
  userData->Init(firstTimePlaying, Application::kVersion);
}

void G::Save(bool uploadToServer) {
  if (SaveBatch::Defer(uploadToServer)) return;
  // One write, so that a grant noted beside the record is on disk exactly when the record that holds it is.
  std::vector<std::pair<std::string, std::string>> entries{{Parameter::USERDATA_KEY, ToJson(*userData)},
                                                           GrantNotes::Entry()};
  // A save read without a tracking record has none until the tracking handler makes one, and says so: a record of
  // another save that the store still holds must not stand beside it.
  const auto& trackingData = gameSupport->trackingHandler->trackingData;
  entries.emplace_back(Parameter::TRACKINGDATA_KEY, trackingData ? ToJson(*trackingData) : "{}");
  // Numbered anew only when something changed, so that a save that changes nothing writes nothing.
  const bool changes = std::ranges::any_of(entries, [](const auto& entry) {
    return !Zoq::Save()->HasKey(entry.first) || Zoq::Save()->GetString(entry.first) != entry.second;
  });
  const std::optional<int64_t> stored = StoredNumber();
  lastNumber = std::max(lastNumber, stored.value_or(0));
  // Numbers stay below what only damage writes, so that the one after never overflows.
  if (changes || !stored) lastNumber = std::min(lastNumber, SaveReading::kHighestNumber - 1) + 1;
  entries.emplace_back(kNumberKey, std::to_string(changes || !stored ? lastNumber : *stored));
  entries.push_back(SaveDigest::EntryFor(entries));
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
