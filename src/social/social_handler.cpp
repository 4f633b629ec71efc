#include "social/social_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/main.h"
#include "app/parameter.h"
#include "assets/asset_util.h"
#include "assets/download_manager.h"
#include "data/save/cloud_save_handler.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "framework/native/native_wrapper.h"
#include "framework/time_manager.h"
#include "framework/util/payload.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "platform/storage/preferences.h"
#include "server/inbox_manager.h"
#include "server/protocol/match.pb.h"
#include "server/protocol/message_json.h"
#include "server/social_manager.h"
#include "services/tracking/tracking_data.h"
#include "social/leaderboard_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/popups/force_quit_popup.h"

namespace {

constexpr const char* kNotificationsKey = "nakamaNotifications";
constexpr int32_t kChatPageSize = 5;
// The server keeps a storage value of at most this many characters.
constexpr size_t kMaxProfilePictureText = 65536;
constexpr float kNativeAlertPollSeconds = 0.1F;

}  // namespace

SocialHandler::SocialHandler() = default;
SocialHandler::~SocialHandler() = default;

bool NotificationWrapper::Contains(const std::string& id) const {
  return std::ranges::any_of(notifications, [&](const NotificationData& entry) { return entry.id == id; });
}

void SocialHandler::Init(const Ref<Main>& inMain) {
  notifKey = kNotificationsKey;
  const std::string saved = Preferences::GetString(notifKey);
  notifWrapper = saved.empty() || saved == "{}" ? NotificationWrapper()
                                                : FromJson<NotificationWrapper>(saved).value_or(NotificationWrapper());

  channelMessages.clear();
  userChatDict.clear();
  followedFriendIds.clear();
  isLoading = false;
  isDirty = false;
  globalChatId.clear();
  guildChatId.clear();

  cloudSaveHandler = std::make_shared<CloudSaveHandler>();
  leaderboardHandler = std::make_shared<LeaderboardHandler>();
  leaderboardHandler->Init(inMain);

  demoting = false;
  chatLimit = kChatPageSize;
  retrievingSocialData = false;

  Zoq::Social()->Finalize([this](const api::ChannelMessage& message) { return OnMessageReceived(message); },
                          [this](const NotificationData& notification) { return OnNotificationReceived(notification); },
                          [](const api::ChannelPresenceEvent&) {}, [](const api::StatusPresenceEvent&) {},
                          [](const api::StreamPresenceEvent&) {}, &SocialHandler::OnMatchStateReceived,
                          [](const api::MatchPresenceEvent&) {});
}

// The game has no match play: the packets that the server sends into a match are read and let go.
void SocialHandler::OnMatchStateReceived(const api::MatchState& state) {
  const std::string data(state.state.begin(), state.state.end());
  const auto decode = [&data](auto packet) {
    if (!packet.ParseFromString(data)) Log::Warning("A match packet could not be read");
  };
  switch (state.opCode) {
    case gameServer::OPCODE_REGISTER: return decode(gameServer::PacketPlayerData());
    case gameServer::OPCODE_START: return decode(gameServer::PacketStart());
    case gameServer::OPCODE_UPDATE: return decode(gameServer::PacketUpdate());
    case gameServer::OPCODE_TIMER: return decode(gameServer::PacketTimer());
    default: return;
  }
}

// --- The session

Task<> SocialHandler::CheckAndInitializeSession(RequestHandlePtr handle, bool forceCheck) {
  if (!IsInitialized() && !forceCheck) co_return;
  co_await Zoq::Social()->CheckAndInitializeSession(handle, /*forceReauth=*/false);
  if (handle->Succeeded() && !retrievingSocialData) co_await PullSocialData();
}

Task<> SocialHandler::ReconnectWithPlatformService(RequestHandlePtr handle, std::string platformServiceId) {
  return Zoq::Social()->ReconnectWithPlatformService(handle, platformServiceId);
}

// One handle runs through every step, so once one has failed the later ones ask nothing.
Task<> SocialHandler::PullSocialData() {
  retrievingSocialData = true;
  try {
    const auto handle = RequestHandle::New();
    const AccountUserData account = co_await Zoq::Social()->AccountGet(handle);
    if (handle->Succeeded()) player = account;

    co_await FriendsList(handle);
    if (friends) FollowFriends();

    if (globalChatId.empty()) {
      const std::optional<api::Channel> channel = co_await Zoq::Social()->ChatJoinGlobal(handle);
      if (handle->Succeeded() && channel) {
        globalChatId = channel->id;
        if (const auto held = channelMessages.find(globalChatId); held != channelMessages.end()) {
          held->second.messages.clear();
        }
        co_await ChatGetHistory(handle, globalChatId, chatLimit, /*prev=*/false);
      }
    }

    co_await Zoq::Social()->StatusUpdate(handle, "Log in");
    co_await GuildGetJoinedData();
    co_await Zoq::Inbox()->SyncInbox();

    gameServer::UserMetadata metadata;
    try {
      if (player) metadata = GetUserMetadataFrom(handle, player->Metadata());
    } catch (const MessageError&) {
      // Unreadable metadata names no tournament; the scores are synced as for a player without one.
    }
    co_await leaderboardHandler->Sync(G::time->NowUnixTimeStamp(), metadata);
  } catch (...) {
    retrievingSocialData = false;
    throw;
  }
  retrievingSocialData = false;
}

bool SocialHandler::IsInitialized() const { return Zoq::Social()->IsInitialized(); }
bool SocialHandler::IsSocketValid() const { return Zoq::Social()->IsSocketValid(); }
std::string SocialHandler::GetNakamaId() const { return Zoq::Social()->GetNakamaId(); }
std::string SocialHandler::GetSatoriId() const { return Zoq::Social()->GetSatoriId(); }
std::string SocialHandler::GetTrackingId() const { return Zoq::Social()->GetTrackingId(); }

// --- The account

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

void SocialHandler::AccountUpdate(std::string displayName, int avatarId) {
  gameServer::RequestUpdateAccount request;
  request.set_avatarid(avatarId);
  request.set_displayname(displayName);
  Detach(WhileLoading(Zoq::Social()->AccountUpdate(RequestHandle::New(), MessageToJson(request))));
}

void SocialHandler::AccountSearch(std::string username) { Detach(AccountSearchAsync(std::move(username))); }

Task<> SocialHandler::AccountSearchAsync(std::string username) {
  searchedUsers = co_await WhileLoading(Zoq::Social()->AccountSearch(RequestHandle::New(), username));
}

Task<gameServer::UserMetadata> SocialHandler::GetPlayerProfile(std::string userId) {
  gameServer::RequestGetPlayerProfile request;
  request.set_userid(userId);
  const auto handle = RequestHandle::New();
  const std::string reply = co_await Zoq::Social()->GetPlayerProfile(handle, MessageToJson(request));
  try {
    co_return GetUserMetadataFrom(handle, reply);
  } catch (const MessageError&) {
    co_return gameServer::UserMetadata();
  }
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

// The wipe comes first: it is the one write that makes the account's save gone from the device, and the sign-out's own
// writes before it would leave a kill between them the whole save on a device that no longer signs in to its account.
// A device that could not forget the save, as when another program holds the store in a folder that takes no rename,
// stays signed in: signed out, it would offer the save to the next account that signs in on it.
bool SocialHandler::LogoutPlatformServiceAndClearData() const {
  if (!Preferences::DeleteAll()) return false;
  NativeWrapper& native = *G::gameSupport->nativeWrapper;
  if (native.IsPlatformServiceSignedIn()) {
    native.SignOutPlatformService();
    SavePlatformId("");
  }
  AssetUtil::Reset();
  Detach(AssetUtil::ReadCRCList());
  return true;
}

void SocialHandler::InstallNewPlayer() const {
  G::platformServiceId.clear();
  G::SetGameReady(false);
  cloudSaveHandler->SetUserDataFromCloudSave({UserData::NewUserData(), TrackingData::NewTrackingData()});
}

// The fresh record is in place before anything waits: a save, a quit or a kill meanwhile keeps it, never the record
// that the device is leaving, which would come back at the next start and go up to the next account signed into.
Task<> SocialHandler::ResetToNewPlayer() const {
  InstallNewPlayer();
  co_await Zoq::Social()->ConnectServer(RequestHandle::New(), "");
  Zoq::Download()->CancelAllDownloads();
  AssetUtil::DeleteDownloadedBundles();
}

Task<> SocialHandler::ResetAndForceQuit(ForceQuitPopupState forceQuitPopupState) const {
  co_await ResetToNewPlayer();
  G::uiRoot->ShowForceQuitPopup(forceQuitPopupState);
}

Task<> SocialHandler::MultipleSessionsCheck() {
  NativeWrapper& native = *G::gameSupport->nativeWrapper;
  while (native.IsShowingNativeAlert()) co_await RealDelay(kNativeAlertPollSeconds);
  // The account's save goes before its login: a kill between the two writes would leave this account's progress on a
  // device whose next start signs in as a new account, and so carry it over to that one.
  InstallNewPlayer();
  native.SignOutPlatformService();
  SavePlatformId("");
  co_await ResetAndForceQuit(ForceQuitPopupState::MultipleSession);
}

// --- Procedures and storage

Task<std::string> SocialHandler::SocketRPC(std::string rpcId, std::string payload) {
  const auto handle = RequestHandle::New();
  const std::string answer = co_await WhileLoading(Zoq::Social()->SocketRPC(handle, rpcId, payload));
  co_return handle->Succeeded() ? answer : "";
}

Task<std::string> SocialHandler::ClientRPC(std::string rpcId, std::string payload) {
  const auto handle = RequestHandle::New();
  const std::string answer = co_await Zoq::Social()->ClientRPC(handle, rpcId, payload);
  co_return handle->Succeeded() ? answer : "";
}

Task<std::optional<gameServer::StorageData>> SocialHandler::StorageReadObject(RequestHandlePtr handle,
                                                                              std::string collection, std::string key) {
  return WhileLoading(Zoq::Social()->StorageReadObject(handle, collection, key));
}

Task<std::vector<gameServer::StorageData>> SocialHandler::StorageListObjects(std::string collection, std::string owner,
                                                                             int limit) {
  return WhileLoading(Zoq::Social()->StorageListObjects(RequestHandle::New(), collection, owner, limit));
}

Task<> SocialHandler::UploadProfilePic(std::vector<uint8_t> data, std::string nakamaId) {
  const std::string compressed =
      Util::CompressData(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
  if (compressed.size() > kMaxProfilePictureText) co_return;
  gameServer::StorageData value;
  value.set_value(compressed);
  co_await Zoq::Social()->StorageWriteObject(RequestHandle::New(), Parameter::PROFILE_PICTURE_COLLECTION, nakamaId,
                                             MessageToJson(value), SocialManager::kEveryoneReads);
}

Task<std::optional<std::vector<uint8_t>>> SocialHandler::DownloadProfilePic(std::string nakamaId) {
  const auto handle = RequestHandle::New();
  const std::string text =
      co_await Zoq::Social()->StorageReadObject(handle, Parameter::PROFILE_PICTURE_COLLECTION, nakamaId, nakamaId);
  if (!handle->Succeeded()) co_return std::nullopt;
  try {
    const std::string bytes = Util::DecompressData(MessageFromJson<gameServer::StorageData>(text).value());
    co_return std::vector<uint8_t>(bytes.begin(), bytes.end());
  } catch (const std::exception&) {
    co_return std::nullopt;
  }
}
