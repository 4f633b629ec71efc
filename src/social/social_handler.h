// The game's side of the server's social features: it checks the session on the game's behalf, pulls what the server
// says of the player (account, friends, chat, club, leaderboards), hears the socket's events, and owns the cloud save
// and leaderboard handlers. Nothing here throws a server failure: each lands in a request handle.
#pragma once

#include <map>

#include "engine/core/task.h"
#include "server/protocol/accounts.pb.h"
#include "server/protocol/storage.pb.h"
#include "server/request_handle.h"
#include "server/social_records.h"

class CloudSaveHandler;
class LeaderboardHandler;
class Main;
enum class ForceQuitPopupState : int32_t;
namespace api {
struct ChannelMessage;
}

// A chat channel's messages, newest first, and the cursors of its history.
struct ChannelMessagesWrapper {
  ChatHistory history;
  std::vector<ChatMessage> messages;
};

// The notifications that the game has dealt with, kept so that none is dealt with twice.
struct NotificationWrapper {
  std::vector<NotificationData> notifications;
  FIELDS(notifications)

  bool Contains(const std::string& id) const;
};

class SocialHandler {
 public:
  SocialHandler();
  virtual ~SocialHandler();
  void Init(const Ref<Main>& inMain);

  // --- The session
  // Pulls the social data after a successful check. Unless forced, it does nothing before the first sign-in.
  Task<> CheckAndInitializeSession(RequestHandlePtr handle, bool forceCheck);
  Task<> ReconnectWithPlatformService(RequestHandlePtr handle, std::string platformServiceId);
  // Account, friends, global chat, status, club, inbox and leaderboards, in that order, on one handle.
  Task<> PullSocialData();
  void SuspendGame() {}

  bool IsInitialized() const;
  bool IsSocketValid() const;
  std::string GetNakamaId() const;
  std::string GetSatoriId() const;
  std::string GetTrackingId() const;

  // --- The account
  Task<AccountUserData> AccountGet(RequestHandlePtr handle);
  Task<> PullUserMetadata(RequestHandlePtr handle);
  // Empty under a failed handle. Throws MessageError for a text that cannot be read.
  gameServer::UserMetadata GetUserMetadataFrom(const RequestHandlePtr& handle, std::string_view metadata) const;
  // Empty until PullUserMetadata has succeeded.
  std::string GetNetworkCountryCode() const { return userMetadata.countryisocode(); }
  void AccountUpdate(std::string displayName, int avatarId);
  void AccountSearch(std::string username);
  // Empty when the server does not know the player, or cannot be asked.
  Task<gameServer::UserMetadata> GetPlayerProfile(std::string userId);
  // Makes the games-service id the login from the next start on. An empty one unbinds it.
  void SavePlatformId(const std::string& platformServiceId) const;

  // True when the server has confirmed it.
  Task<bool> AccountDelete();
  // Wipes the preferences, and signs out of the games service. False when the device could not forget its data: it is
  // then left signed in with all of it, and nothing else is done.
  bool LogoutPlatformServiceAndClearData() const;
  // Puts a fresh player's record in place of the one on this device, at once and on disk.
  void InstallNewPlayer() const;
  // Puts a fresh player, with a login of their own, in place of the one on this device.
  Task<> ResetToNewPlayer() const;
  // Puts a fresh player in place, and asks for the game to be closed.
  Task<> ResetAndForceQuit(ForceQuitPopupState forceQuitPopupState) const;
  // After another device has taken the account over: waits for the native alert to go, then resets.
  Task<> MultipleSessionsCheck();

  // --- Notifications, friends and chat
  bool OnNotificationReceived(const NotificationData& notification);
  bool OnMessageReceived(const api::ChannelMessage& message);
  static void OnMatchStateReceived(const api::MatchState& state);
  void HandleNotification(NotificationData notification, bool onlineNotif);
  Task<> FriendsList(RequestHandlePtr handle);
  void FollowFriends();
  void FriendsAdd(bool addFriend, std::vector<std::string> userIds, std::vector<std::string> usernames);
  Task<> FriendsBlock(std::vector<std::string> userIds, std::vector<std::string> usernames);
  bool IsFriend(const std::string& id) const;
  void ChatSend(std::string channelId, std::string message, gameServer::ChatCode chatCode);
  void ChatJoinUser(std::string userId);
  Task<> ChatJoinGuild(RequestHandlePtr handle, std::string guildId);
  // One page of a channel: older pages go behind what is held, the newest in front of it.
  Task<> ChatGetHistory(RequestHandlePtr handle, std::string channelId, int limit, bool prev);
  ChannelMessagesWrapper& CreateChannelMessagesContainer(const std::string& channelId);
  void AddNewMessageTo(const api::ChannelMessage& message);
  void AddNewMessageTo(const std::vector<ChatMessage>& messages, const std::string& channelId, bool prev);

  // --- Clubs
  Task<> GuildGetJoinedData();
  Task<bool> GuildGetJoinedMember(std::string guildId);
  Task<> GuildGetPendingMember(std::string guildId);
  void GuildSearch(std::string guildName);
  void GuildCreate(std::string name, std::string desc, gameServer::ClubType clubType, gameServer::ClubRegion region,
                   int memberLimit, int minimumLevel, int iconCode);
  void GuildUpdate(std::string clubId, std::string desc, gameServer::ClubType clubType, gameServer::ClubRegion region,
                   int memberLimit, int minimumLevel, int iconCode);
  void GuildJoin(std::string guildId, std::string guildName);
  void GuildLeave(std::string guildId);
  void GuildDisband(std::string guildId);
  void GuildAcceptMembers(std::string guildId, std::vector<std::string> userIds);
  void GuildKickMembers(std::string guildId, std::vector<std::string> userIds);
  void GuildChangeRoleMembers(std::string guildId, std::string userId, bool promotion);
  void CleanUpMember(const std::vector<std::string>& userIds);
  void SetGuild(GuildData guildData);
  void ResetData();
  bool IsGuildAdmin() const;

  // --- Procedures and storage. A failure gives an empty result.
  Task<std::string> SocketRPC(std::string rpcId, std::string payload);
  Task<std::string> ClientRPC(std::string rpcId, std::string payload);
  virtual Task<std::optional<gameServer::StorageData>> StorageReadObject(RequestHandlePtr handle,
                                                                         std::string collection, std::string key);
  Task<std::vector<gameServer::StorageData>> StorageListObjects(std::string collection, std::string owner, int limit);
  // Public to read. A picture too large to store is left out.
  Task<> UploadProfilePic(std::vector<uint8_t> data, std::string nakamaId);
  Task<std::optional<std::vector<uint8_t>>> DownloadProfilePic(std::string nakamaId);

  std::string globalChatId;
  std::string guildChatId;
  std::map<std::string, std::string> userChatDict;  // The other player's id to the direct chat.
  bool isLoading = false;
  bool isDirty = false;  // The club was replaced since the handler began.
  bool retrievingSocialData = false;
  std::optional<GuildData> currentGuild;
  std::optional<GuildUserData> guildPlayerData;
  std::vector<GuildData> guilds;  // Of the last search.
  std::vector<GuildUserData> guildMembers;
  std::vector<GuildUserData> guildPendingMembers;
  std::optional<AccountUserData> player;
  std::optional<std::vector<AccountUserData>> friends;
  std::vector<AccountUserData> searchedUsers;
  std::map<std::string, ChannelMessagesWrapper> channelMessages;
  NotificationWrapper notifWrapper;
  std::shared_ptr<CloudSaveHandler> cloudSaveHandler;
  std::shared_ptr<LeaderboardHandler> leaderboardHandler;
  std::vector<std::string> followedFriendIds;
  gameServer::UserMetadata userMetadata;
  std::string notifKey;
  int32_t chatLimit = 5;
  bool demoting = false;  // A role change of the player's own is awaited.

 private:
  // Raised while the operation runs; one that overlaps another lowers it when the first ends.
  template <class T>
  Task<T> WhileLoading(Task<T> operation) {
    isLoading = true;
    co_await WhenAny({operation});
    isLoading = false;
    if constexpr (std::is_void_v<T>) {
      co_return;
    } else {
      co_return operation.Result();
    }
  }
  void ForgetGuild();
  void SaveNotifications() const;
  Task<> AccountSearchAsync(std::string username);
  Task<> FriendsAddAsync(bool addFriend, std::vector<std::string> userIds, std::vector<std::string> usernames);
  Task<> ChatJoinUserAsync(std::string userId);
  Task<> GuildSearchAsync(std::string guildName);
  Task<> GuildCreateAsync(gameServer::RequestCreateClub request);
  Task<> GuildJoinAsync(std::string guildId, std::string guildName);
  Task<> GuildLeaveAsync(std::string guildId);
  Task<> GuildDisbandAsync(std::string guildId);
  Task<> GuildKickMembersAsync(std::string guildId, std::vector<std::string> userIds, bool kick);
  Task<> GuildChangeRoleMembersAsync(std::string guildId, std::string userId, bool promotion);
};
