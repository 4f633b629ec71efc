#include "social/social_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/main.h"
#include "app/parameter.h"
#include "assets/asset_util.h"
#include "assets/download_manager.h"
#include "data/save/cloud_save_handler.h"
#include "data/save/user_data.h"
#include "engine/core/not_built.h"
#include "framework/native/native_wrapper.h"
#include "framework/util/payload.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "platform/storage/preferences.h"
#include "server/social_manager.h"
#include "services/tracking/tracking_data.h"
#include "ui/hub/ui_root.h"
#include "ui/popups/force_quit_popup.h"

template <class T>
Task<T> SocialHandler::WhileLoading(Task<T> operation) {
  isLoading = true;
  co_await WhenAny({operation});
  isLoading = false;
  co_return operation.Result();
}

void SocialHandler::Init(const Ref<Main>& inMain) {
  cloudSaveHandler = std::make_shared<CloudSaveHandler>();
  InitSocialFeatures(inMain);
}

void SocialHandler::InitSocialFeatures(const Ref<Main>& inMain) { NOT_BUILT(); }

Task<> SocialHandler::CheckAndInitializeSession(RequestHandlePtr handle, bool forceCheck) {
  if (!IsInitialized() && !forceCheck) co_return;
  co_await Zoq::Social()->CheckAndInitializeSession(handle, /*forceReauth=*/false);
  if (handle->Succeeded() && !retrievingSocialData) co_await PullSocialData();
}

Task<> SocialHandler::ReconnectWithPlatformService(RequestHandlePtr handle, std::string platformServiceId) {
  return Zoq::Social()->ReconnectWithPlatformService(handle, platformServiceId);
}

Task<> SocialHandler::PullSocialData() {
  NOT_BUILT();
  return {};
}

bool SocialHandler::IsInitialized() const { return Zoq::Social()->IsInitialized(); }
bool SocialHandler::IsSocketValid() const { return Zoq::Social()->IsSocketValid(); }
std::string SocialHandler::GetNakamaId() const { return Zoq::Social()->GetNakamaId(); }
std::string SocialHandler::GetSatoriId() const { return Zoq::Social()->GetSatoriId(); }
std::string SocialHandler::GetTrackingId() const { return Zoq::Social()->GetTrackingId(); }

Task<AccountUserData> SocialHandler::AccountGet(RequestHandlePtr handle) {
  return WhileLoading(Zoq::Social()->AccountGet(handle));
}

Task<> SocialHandler::PullUserMetadata(RequestHandlePtr handle) {
  const AccountUserData account = co_await Zoq::Social()->AccountGet(handle);
  if (!handle->Succeeded()) co_return;
  player = account;
  userMetadata = GetUserMetadataFrom(handle, account.Metadata());
}

gameServer::UserMetadata SocialHandler::GetUserMetadataFrom(const RequestHandlePtr& handle,
                                                            std::string_view metadata) const {
  return handle->Failed() ? gameServer::UserMetadata() : Util::FromJSON<gameServer::UserMetadata>(metadata);
}

void SocialHandler::SavePlatformId(const std::string& platformServiceId) const {
  Zoq::Social()->SaveAuthId(platformServiceId);
  Preferences::SetString(Parameter::PLATFORM_SERVICE_ID, platformServiceId);
}

Task<bool> SocialHandler::AccountDelete() {
  const auto handle = RequestHandle::New();
  co_await WhileLoading(Zoq::Social()->SocketRPC(handle, "delete_account", "{}"));
  co_return handle->Succeeded();
}

void SocialHandler::LogoutPlatformServiceAndClearData() const {
  NativeWrapper& native = *G::gameSupport->nativeWrapper;
  if (native.IsPlatformServiceSignedIn()) {
    native.SignOutPlatformService();
    SavePlatformId("");
  }
  Preferences::DeleteAll();
  AssetUtil::Reset();
  Detach(AssetUtil::ReadCRCList());
}

Task<> SocialHandler::ResetAndForceQuit(ForceQuitPopupState forceQuitPopupState) const {
  G::platformServiceId.clear();
  co_await Zoq::Social()->ConnectServer(RequestHandle::New(), "");
  G::SetGameReady(false);
  cloudSaveHandler->SetUserDataFromCloudSave({UserData::NewUserData(), TrackingData::NewTrackingData()});
  Zoq::Download()->CancelAllDownloads();
  AssetUtil::DeleteDownloadedBundles();
  G::uiRoot->ShowForceQuitPopup(forceQuitPopupState);
}

Task<std::string> SocialHandler::SocketRPC(std::string rpcId, std::string payload) {
  const auto handle = RequestHandle::New();
  const std::string answer = co_await WhileLoading(Zoq::Social()->SocketRPC(handle, rpcId, payload));
  co_return handle->Succeeded() ? answer : "";
}

Task<std::string> SocialHandler::ClientRPC(std::string rpcId, std::string payload) {
  return Zoq::Social()->ClientRPC(RequestHandle::New(), rpcId, payload);
}

Task<std::optional<gameServer::StorageData>> SocialHandler::StorageReadObject(RequestHandlePtr handle,
                                                                              std::string collection, std::string key) {
  return WhileLoading(Zoq::Social()->StorageReadObject(handle, collection, key));
}

Task<std::vector<gameServer::StorageData>> SocialHandler::StorageListObjects(std::string collection, std::string owner,
                                                                             int limit) {
  return WhileLoading(Zoq::Social()->StorageListObjects(RequestHandle::New(), collection, owner, limit));
}
