// The locator's side of the save record: reading it at start-up and writing it back.
#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "commerce/store/iap_manager.h"
#include "data/save/cloud_save_handler.h"
#include "data/save/grant_notes.h"
#include "data/save/save_batch.h"
#include "data/save/save_data_manager.h"
#include "data/save/save_notices.h"
#include "data/save/save_reading.h"
#include "data/save/save_unit.h"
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
  Zoq::IAP()->ReadReceivedTransactions(read.orders);
  gameSupport->trackingHandler->trackingData =
      read.tracking ? std::make_shared<TrackingData>(std::move(*read.tracking)) : nullptr;
  firstTimePlaying = !read.record;
  userData = std::make_shared<UserData>(read.record ? std::move(*read.record) : UserData::NewUserData());
  userData->Verify();
  userData->Init(firstTimePlaying, Application::kVersion);
}

void G::Save(bool uploadToServer) {
  if (SaveBatch::Defer(uploadToServer)) return;
  // One write, so that a grant noted beside the record, and a store order delivered, are on disk exactly when the
  // record that holds it is. A save read without a tracking record has none until the tracking handler makes one, and
  // says so: a record of another save that the store still holds must not stand beside it.
  const auto& trackingData = gameSupport->trackingHandler->trackingData;
  SaveUnit::Texts unit{.record = ToJson(*userData),
                       .notes = GrantNotes::Entry().second,
                       .tracking = trackingData ? ToJson(*trackingData) : "{}",
                       .orders = Zoq::IAP()->SavedReceivedTransactions()};
  // Numbered anew only when something changed, so that a save that changes nothing writes nothing.
  const SaveUnit::Texts held = SaveUnit::Held(SaveUnit::Place::Store);
  const bool changes = unit.record != held.record || unit.notes != held.notes || unit.tracking != held.tracking ||
                       unit.orders != held.orders;
  const std::optional<int64_t> stored = StoredNumber();
  lastNumber = std::max(lastNumber, stored.value_or(0));
  // Numbers stay below what only damage writes, so that the one after never overflows.
  if (changes || !stored) lastNumber = std::min(lastNumber, SaveReading::kHighestNumber - 1) + 1;
  unit.number = std::to_string(changes || !stored ? lastNumber : *stored);
  const bool written = SaveUnit::Write(SaveUnit::Place::Store, unit, {.keepCopy = true});
  GrantNotes::Saved(written);
  SaveNotices::ShowDue();
  if (!trackingData) return;

  const auto& cloud = gameSupport->socialHandler->cloudSaveHandler;
  if (uploadToServer && cloud && gameSupport->nativeWrapper->IsPlatformServiceSignedIn()) {
    cloud->KeepCloudSaveUpToDate(*userData, *trackingData);
  }
}
