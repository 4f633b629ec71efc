#include "data/save/cloud_save_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/copy/copy_manager.h"
#include "framework/native/native_wrapper.h"
#include "framework/time_manager.h"
#include "framework/util/payload.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/saga/saga_map_service.h"
#include "platform/connection/secrets.h"
#include "platform/device.h"
#include "server/social_manager.h"
#include "services/tracking/tracking_handler.h"
#include "social/social_handler.h"
#include "ui/alerts/alert_type.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/popup_auto_surface_manager.h"

namespace {

TrackingData& LiveTrackingData() { return *G::gameSupport->trackingHandler->trackingData; }

// For a save whose upload broke off before its preview was stored.
CloudSaveSnapshot EstimateSnapshot(const CloudSaveData& save) {
  const UserData& user = save.userData;
  const auto& mapCash = user.Progress.MapCash;
  const size_t map = user.Progress.SageUnlockedMapId - 1;
  const auto levelsWon =
      std::ranges::count_if(user.Progress.Levels, [](int subLevelsDone) { return subLevelsDone > 0; });
  return {.saveTime = user.lastPlayedTime,
          .currentLastLevel = static_cast<int32_t>(levelsWon) + 1,
          .currentGem = user.Currencies.Gems,
          .currentMoney = map < mapCash.size() ? mapCash[map] : 0,
          .totalPlayTime = save.trackingData.playTimeTotalInSeconds,
          .savedAppVersion = user.lastVersion};
}

bool MayOverwrite(const RequestHandle& link, const std::optional<CloudSaveSnapshot>& snapshot) {
  if (!snapshot) return true;
  const bool sameDevice = snapshot->deviceId == DeviceMark(Zoq::Social()->authId);
  if (link.code == SocialStatusCode::Account_FacebookAlreadyLinked) return sameDevice;
  return !link.Succeeded() || (sameDevice && snapshot->nakamaId == Zoq::Social()->GetNakamaId());
}

void StartPopupSession() {
  G::popupAutoSurfaceManager->ResetSessionLimit();
  G::popupAutoSurfaceManager->SetTriggerAutoSurface(AutoSurfaceSource::SessionStart);
  G::collectionBookManager->ResetSessionVIPInviteNotif();
}

}  // namespace

Task<> CloudSaveHandler::Init(Ref<Main> main, bool isLoggedIn, std::string fbId) {
  appVersion = Application::kVersion;
  uploadCloudSaveTime.clear();
  if (!isLoggedIn) co_return;
  const Handle handle = RequestHandle::New();
  const auto accounts = co_await Zoq::Social()->AccountFBSearch(handle, fbId);
  if (!accounts.empty()) GetCloudSaveSnapshot(handle, accounts.front().Metadata());
}

CloudSaveSnapshot CloudSaveHandler::CreateCloudSaveSnapshot(const TrackingData& trackingData) const {
  return {.saveTime = G::time->NowUnixTimeStamp(),
          .currentLastLevel = G::sagaMapService->GetMaxTotalUnlockedLevel(),
          .currentGem = G::userData->Currencies.Gems,
          .currentMoney = G::sagaMapService->GetCurrentMapCash(),
          .totalPlayTime = trackingData.playTimeTotalInSeconds,
          .deviceId = DeviceMark(Zoq::Social()->authId),
          .savedAppVersion = appVersion,
          .nakamaId = Zoq::Social()->GetNakamaId()};
}

CloudSaveHandler::Rendered CloudSaveHandler::Render(const UserData& userData, const TrackingData& trackingData) const {
  return {Util::CompressSaveData({userData, trackingData}), ToJson(CreateCloudSaveSnapshot(trackingData))};
}

// The record is packed before anything waits, so that the caller's copy may change or go at once.
Task<bool> CloudSaveHandler::UploadCloudSave(const UserData& userData, const TrackingData& trackingData) const {
  return [](Rendered save) -> Task<bool> {
    const Handle handle = RequestHandle::New();
    co_await Zoq::Social()->UploadCloudSave(handle, std::move(save.body), std::move(save.preview));
    co_return handle->Succeeded();
  }(Render(userData, trackingData));
}

void CloudSaveHandler::KeepCloudSaveUpToDate(const UserData& userData, const TrackingData& trackingData) {
  Detach(UploadUntilStored(Render(userData, trackingData)));
}

// One failed upload at a time waits to try again: it sends the live save then, which holds whatever the others had.
// A save stored since the last failure, a sign-out or another account ends the wait, so that nothing goes up for an
// account that the device has left or the server has deleted.
Task<> CloudSaveHandler::UploadUntilStored(Rendered save) {
  const std::string account = Zoq::Social()->GetNakamaId();
  for (float delay = kFirstRetrySeconds;; delay = std::min(delay * 2, kLongestRetrySeconds)) {
    const Handle handle = RequestHandle::New();
    co_await Zoq::Social()->UploadCloudSave(handle, std::move(save.body), std::move(save.preview));
    if (handle->Succeeded()) {
      lastStored_ = ++outcomes_;
      refusalTold_ = false;
      co_return;
    }
    lastFailed_ = ++outcomes_;
    NoteFailedUpload(*handle, delay);
    if (retrying_) co_return;
    retrying_ = true;
    co_await RealDelay(delay);
    retrying_ = false;
    const bool sameAccount = !account.empty() && Zoq::Social()->GetNakamaId() == account;
    if (lastStored_ > lastFailed_ || !sameAccount || !G::gameSupport->nativeWrapper->IsPlatformServiceSignedIn())
      co_return;
    save = Render(*G::userData, LiveTrackingData());
  }
}

void CloudSaveHandler::NoteFailedUpload(const RequestHandle& upload, float retrySeconds) {
  Log::Warning("The cloud save could not be uploaded ({}); it is tried again in {} s",
               upload.error.empty() ? "it was not sent" : upload.error, retrySeconds);
  if (!upload.refused || std::exchange(refusalTold_, true)) return;
  F::ShowAlert(AlertType::Error, Zoq::Copy()->GetCopy("Popup_CloudSave_UploadFailed"), kRefusalAlertSeconds);
}

Task<bool> CloudSaveHandler::UploadLiveSave() const { return UploadCloudSave(*G::userData, LiveTrackingData()); }

Task<std::shared_ptr<CloudSaveData>> CloudSaveHandler::DownloadCloudSave(Handle handle) const {
  const std::string text = co_await Zoq::Social()->DownloadCloudSave(handle);
  if (!handle->Succeeded()) co_return nullptr;
  try {
    co_return std::make_shared<CloudSaveData>(Util::DecompressUserData(text));
  } catch (const std::runtime_error& error) {
    Log::Warning("The cloud save is damaged: {}", error.what());
  }
  handle->code = SocialStatusCode::Error;
  co_return nullptr;
}

std::optional<CloudSaveSnapshot> CloudSaveHandler::GetCloudSaveSnapshot(const Handle& handle,
                                                                        std::string_view metadata) const {
  if (!handle->Succeeded()) return CloudSaveSnapshot();
  std::optional<CloudSaveSnapshot> snapshot;
  try {
    snapshot = FromJson<CloudSaveSnapshot>(
        G::gameSupport->socialHandler->GetUserMetadataFrom(handle, metadata).cloudsnapshot());
  } catch (const MessageError& error) {
    Log::Warning("The account's metadata is damaged: {}", error.what());
  }
  if (!snapshot) handle->code = SocialStatusCode::Error;
  return snapshot;
}

// The save is asked for even without a preview, since only the storage read can show that there is none.
Task<CloudSaveLookup> CloudSaveHandler::LookUpCloudSave(Handle handle, std::string metadata) const {
  using enum CloudSaveLookup::Outcome;
  if (!handle->Succeeded()) co_return CloudSaveLookup{Failed};
  const auto data = co_await DownloadCloudSave(handle);
  if (!data) co_return CloudSaveLookup{handle->notFound ? NotFound : Failed};
  const auto snapshot = GetCloudSaveSnapshot(RequestHandle::New(), metadata);
  co_return CloudSaveLookup{Found, snapshot ? *snapshot : EstimateSnapshot(*data), data};
}

namespace {

// The records of store requests are this device's, as the orders of its store are: whichever save it takes, another
// device's or a new player's after a deletion, its store may still deliver an order that one of them was kept for,
// which is to bring what it was asked for. A record that came with the save taken is kept beside them, as this device's
// store may deliver its order too where the two share the store's account; its mark that the order awaits approval
// stands only once this device's store tells so, as it does of each such order as it comes up.
void KeepTheRequestsOfThisDevice(std::vector<Purchase> ofThisDevice) {
  std::vector<Purchase>& records = G::userData->IapData.Purchases;
  for (Purchase& taken : records) {
    taken.AwaitsApproval = false;
    if (std::ranges::count(ofThisDevice, taken.RequestId, &Purchase::RequestId) == 0)
      ofThisDevice.push_back(std::move(taken));
  }
  records = std::move(ofThisDevice);
}

}  // namespace

void CloudSaveHandler::SetUserDataFromCloudSave(const CloudSaveData& newData) const {
  const std::string restoredVersion = newData.userData.lastVersion;
  std::vector<Purchase> requests = G::userData->IapData.Purchases;
  G::userData->InitFromOtherData(newData.userData);
  KeepTheRequestsOfThisDevice(std::move(requests));
  G::userData->SetVersionStatus(false, Application::kVersion);
  G::userData->Verify();
  LiveTrackingData().InitFromOtherData(newData.trackingData);

  F::PlayerDataLoaded(true, restoredVersion);
  F::ResetAfterCloudSave();
  // A restored player reads the language their save chose, as a start on it would; a save that chose none, as the
  // new player's after a deletion, leaves the texts as they are shown until the next start picks the device's.
  const LangSupport chosen = G::userData->currentLanguage;
  if (chosen != LangSupport::None) {
    const bool enabled = std::ranges::count(Zoq::Copy()->GetEnabledLanguage(), chosen) > 0;
    Zoq::Copy()->ChangeLanguage(enabled ? chosen : LangSupport::EN, false);
  }
  G::Save(false);

  const int64_t secondsAway = G::time->NowUnixTimeStamp() - G::userData->lastPausedTimeStamp;
  if (secondsAway > G::gameConfig->generalConfig.sessionResetInSeconds) StartPopupSession();
}

Task<> CloudSaveHandler::ForceLoadCloudSaveFromCompensation() const {
  const CloudSaveSnapshot local = CreateCloudSaveSnapshot(LiveTrackingData());
  const Handle handle = RequestHandle::New();
  const AccountUserData account = co_await G::gameSupport->socialHandler->AccountGet(handle);
  const CloudSaveLookup server = co_await LookUpCloudSave(handle, account.Metadata());
  if (server.data) G::uiRoot->OpenLoadDataPopup(local, server.snapshot, server.data);
}

Task<> CloudSaveHandler::ProcessCloudSave(Handle handle, AccountUserData account) const {
  const auto snapshot = handle->Failed() ? std::nullopt : GetCloudSaveSnapshot(handle, account.Metadata());
  if (!MayOverwrite(*handle, snapshot)) co_return;
  co_await Zoq::Social()->CheckAndInitializeSession(RequestHandle::New(), false);
  co_await UploadLiveSave();
}

Task<> CloudSaveHandler::OnRefuseLoadCloudSaveData(std::optional<AccountUserData> fbData, std::string fbId,
                                                   std::string token) const {
  if (fbData && fbData->nk) {
    gameServer::RequestUnlinkFacebook request;
    request.set_userid(fbData->nk->id);
    request.set_token(token);
    const Handle handle = RequestHandle::New();
    co_await Zoq::Social()->UnlinkFacebookAccount(handle, MessageToJson(request));
    co_await Zoq::Social()->LinkFacebookAccount(handle, fbId, token);
    co_await Zoq::Social()->CheckAndInitializeSession(handle, false);
  }
  co_await UploadLiveSave();
}
