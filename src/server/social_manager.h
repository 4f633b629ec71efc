// The client of the game server and the live-ops service (Zoq::Social): the two sessions, the real-time socket and
// every operation that rides on them. Each section below has its own social_*.cpp.
//
// An operation reports through the caller's handle. Given one that has failed, it asks nothing and returns its empty
// result, so a caller can chain operations on one handle and test once.
#pragma once

#include <deque>

#include "app/parameter.h"
#include "engine/core/task.h"
#include "platform/connection/calls.h"
#include "platform/connection/server_session.h"
#include "server/pending_queue.h"
#include "server/protocol/storage.pb.h"
#include "server/request_handle.h"
#include "server/social_records.h"

class Main;
class ServerClient;
class ServerSocket;
struct IAPTransaction;
namespace gameServer {
class PacketHeader;
}

using OnMessageReceived = PendingQueue<api::ChannelMessage>::Handler;
using OnNotificationReceived = PendingQueue<NotificationData>::Handler;
using OnChannelPresence = std::function<void(const api::ChannelPresenceEvent&)>;
using OnStatusPresence = std::function<void(const api::StatusPresenceEvent&)>;
using OnStreamPresence = std::function<void(const api::StreamPresenceEvent&)>;
using OnMatchState = std::function<void(const api::MatchState&)>;
using OnMatchPresence = std::function<void(const api::MatchPresenceEvent&)>;

class SocialManager {
 public:
  using Texts = std::vector<std::string>;
  using Accounts = std::vector<AccountUserData>;

  SocialManager();
  ~SocialManager();

  // --- Sessions
  void Init(const Ref<Main>& main);
  // A platform id that is not blank replaces the saved login.
  Task<> ConnectServer(RequestHandlePtr handle, std::string platformServiceId);
  // Renews both sessions and the socket. The handle tells of the game server alone; a live-ops failure only shows in
  // IsInitialized. Unless forced, it shares the outcome of a check that is already running.
  Task<> CheckAndInitializeSession(RequestHandlePtr handle, bool forceReauth);
  Task<> ReconnectWithPlatformService(RequestHandlePtr handle, std::string platformServiceId);
  Task<> ReAuthenticateSatori();
  void SaveAuthId(const std::string& id);

  bool IsInitialized() const { return initialized; }
  std::string GetNakamaId() const { return nakamaSession ? nakamaSession->UserId() : ""; }
  std::string GetSatoriId() const { return satoriSession ? satoriSession->UserId() : ""; }
  const std::string& GetDeviceLocalId() const { return deviceId; }
  const std::string& GetTrackingId() const { return authId; }
  ServerSessionPtr GetNakamaSession() const { return nakamaSession; }
  ServerSessionPtr GetSatoriSession() const { return satoriSession; }

  // --- The socket and the server's procedures
  // Registers the game's handlers. Messages and notifications that came before wait for them.
  bool Finalize(OnMessageReceived onMessageReceived, OnNotificationReceived onNotificationReceived,
                OnChannelPresence channelPresence, OnStatusPresence statusPresence, OnStreamPresence streamPresence,
                OnMatchState matchState, OnMatchPresence matchPresence);
  void Update();
  void OnApplicationQuit() { CloseSocket(); }
  bool IsSocketValid() const;
  void CloseSocket();
  // After a failure the text may describe it: test the handle, never the text.
  Task<std::string> SocketRPC(RequestHandlePtr handle, std::string rpcId, std::string payload);
  // Over HTTP, with the server's key in place of a session.
  Task<std::string> ClientRPC(RequestHandlePtr handle, std::string rpcId, std::string payload);

  // --- Storage. Reading a missing object fails the handle too, and sets its `notFound`.
  static constexpr int kOwnerReads = 1;
  static constexpr int kEveryoneReads = 2;
  Task<> StorageWriteObject(RequestHandlePtr handle, std::string collection, std::string key, std::string value,
                            int permissionRead);
  Task<std::string> StorageReadObject(RequestHandlePtr handle, std::string collection, std::string key,
                                      std::string userId);
  // One of the server's own objects.
  Task<std::optional<gameServer::StorageData>> StorageReadObject(RequestHandlePtr handle, std::string collection,
                                                                 std::string key);
  // Only the first page.
  Task<std::vector<gameServer::StorageData>> StorageListObjects(RequestHandlePtr handle, std::string collection,
                                                                std::string owner, int limit);
  Task<std::string> UploadCloudSave(RequestHandlePtr handle, std::string saveData, std::string previewData);
  Task<std::string> DownloadCloudSave(RequestHandlePtr handle);
  Task<> UploadProfilePic(RequestHandlePtr handle, std::string profPicData);
  Task<std::string> DownloadProfilePic(RequestHandlePtr handle, std::string nakamaId);
  Task<std::string> GetPlayerCompensation(RequestHandlePtr handle);
  Task<> ClaimAllCompensation(RequestHandlePtr handle);
  Task<> SendPlayerCompensation(RequestHandlePtr handle, std::string compensationData);
  Task<> AddIAPHistory(IAPTransaction iapTransaction, std::string validationStatus, bool rewardClaimed);

  // --- Live-ops. These answer with nothing while the service is off, and throw when a query fails.
  const std::optional<std::vector<api::NamedValue>>& GetExperiments() const { return experiments; }
  Task<std::optional<std::vector<api::LiveEvent>>> GetActiveLiveEvents();
  template <class T>
  Task<T> GetFeatureFlag(std::string featureFlagName) {
    T flag{};
    if (const auto text = co_await GetFeatureFlagText(featureFlagName)) FromJsonOverwrite(*text, flag);
    co_return flag;
  }
  void SetSegmentName(const std::string& segmentName);
  // Stores the game's named events with the service. True once it has answered, also when it refused the batch (which
  // it would refuse again); false, with nothing stored, when it could not be reached, so that they can be sent later.
  Task<bool> PublishEvents(std::vector<api::PublishedEvent> events);
  // What the service keeps of this player's events, oldest first; nothing while it is off.
  Task<std::optional<std::vector<api::PublishedEvent>>> GetPublishedEvents();

  // --- Accounts
  Task<AccountUserData> AccountGet(RequestHandlePtr handle);
  // Throws JsonError when the answer cannot be read.
  Task<Accounts> AccountGetMany(RequestHandlePtr handle, Texts userIds);
  Task<> AccountUpdate(RequestHandlePtr handle, std::string payload);
  Task<Accounts> AccountSearch(RequestHandlePtr handle, std::string username);
  Task<Accounts> AccountFBSearch(RequestHandlePtr handle, std::string fbId);
  Task<Accounts> AccountFBSearch(RequestHandlePtr handle, Texts fbIds);
  // The account that holds the login afterwards: another one, after Account_FacebookAlreadyLinked.
  // Throws ConnectionError when the server gives no answer.
  Task<AccountUserData> LinkFacebookAccount(RequestHandlePtr handle, std::string userId, std::string token);
  Task<> UnlinkFacebookAccount(RequestHandlePtr handle, std::string payload);
  Task<std::string> GetPlayerProfile(RequestHandlePtr handle, std::string payload);

  // --- Clubs
  Task<std::vector<GuildData>> GuildList(RequestHandlePtr handle, std::string nameFilter);
  Task<GuildData> GuildGetJoinedData(RequestHandlePtr handle, std::string userId);
  Task<std::vector<GuildUserData>> GuildGetJoinedMember(RequestHandlePtr handle, std::string guildId);
  Task<std::vector<GuildUserData>> GuildGetPendingMember(RequestHandlePtr handle, std::string guildId);
  Task<GuildData> GuildJoin(RequestHandlePtr handle, std::string payload);
  // Leaves every club but this one, and withdraws the requests to join them.
  Task<> GuildCleanUpJoin(RequestHandlePtr handle, std::string guildId);
  // These two throw when the answer cannot be read.
  Task<GuildData> GuildCreate(RequestHandlePtr handle, std::string payload);
  Task<GuildData> GuildUpdate(RequestHandlePtr handle, std::string payload);
  Task<> GuildDisband(RequestHandlePtr handle, std::string payload);
  // A super admin only leaves once an admin has taken over.
  Task<> GuildLeave(RequestHandlePtr handle, std::string guildId, gameServer::ClubRole role);
  Task<> GuildAcceptMembers(RequestHandlePtr handle, std::string payload);
  Task<> GuildKickMembers(RequestHandlePtr handle, std::string payload);
  Task<> GuildChangeRoleMembers(RequestHandlePtr handle, std::string guildId, std::string userId, bool promotion);

  // --- Friends, online status and stored notifications
  Task<Accounts> FriendsList(RequestHandlePtr handle);
  // Removes them when `addFriend` is false.
  Task<> FriendsAdd(RequestHandlePtr handle, bool addFriend, Texts userIds, Texts usernames);
  Task<> FriendsBlock(RequestHandlePtr handle, Texts userIds, Texts usernames);
  Task<> StatusUpdate(RequestHandlePtr handle, std::string status);
  Task<> StatusFollow(RequestHandlePtr handle, Texts userIds);
  Task<> StatusUnfollow(RequestHandlePtr handle, Texts userIds);
  Task<std::optional<api::NotificationList>> NotificationsGet(RequestHandlePtr handle, int count);
  Task<> NotificationsDelete(RequestHandlePtr handle, Texts msgIds);

  // --- Chat
  Task<std::optional<api::Channel>> ChatJoinGlobal(RequestHandlePtr handle);
  Task<std::optional<api::Channel>> ChatJoinGuild(RequestHandlePtr handle, std::string guildId);
  Task<std::optional<api::Channel>> ChatJoinUser(RequestHandlePtr handle, std::string userId);
  Task<> ChatLeave(RequestHandlePtr handle, std::string channelId);
  Task<> ChatSend(RequestHandlePtr handle, std::string channelId, std::string message, gameServer::ChatCode chatCode);
  Task<ChatHistory> ChatGetHistory(RequestHandlePtr handle, std::string channelId, int limit, std::string cursor);

  // --- Leaderboards and tournaments
  using Page = std::optional<EntryRecords>;
  Task<std::string> LeaderboardPost(RequestHandlePtr handle, std::string payload);
  Task<std::string> TournamentPost(RequestHandlePtr handle, std::string payload);
  Task<std::string> TournamentJoin(RequestHandlePtr handle, std::string payload);
  Task<Page> LeaderboardGet(RequestHandlePtr handle, std::string leaderboardId, int limit, std::string cursor);
  Task<Page> LeaderboardGetFiltered(RequestHandlePtr handle, std::string leaderboardId, Texts userIds, int limit,
                                    std::string cursor);
  Task<Page> LeaderboardGetAroundUser(RequestHandlePtr handle, std::string leaderboardId, int limit);
  Task<Page> TournamentGet(RequestHandlePtr handle, std::string tournamentId, int limit, std::string cursor);
  Task<EntryRecords> TournamentGetFiltered(RequestHandlePtr handle, std::string tournamentId, Texts userIds, int limit,
                                           int64_t expiry);
  Task<EntryRecords> TournamentGetAroundUser(RequestHandlePtr handle, std::string tournamentId, int limit);
  // Looks at the first page only.
  Task<std::optional<api::Tournament>> TournamentGetTournament(RequestHandlePtr handle, std::string tournamentId);
  // In Unix seconds, or -1.
  Task<int32_t> TournamentGetEndTime(RequestHandlePtr handle, std::string tournamentId, int minCategory,
                                     int maxCategory);

  // --- The match channel. The game has no match play, so there is never a match to send to.
  Task<> FindMatch(RequestHandlePtr handle, Texts userIds) { return {}; }
  gameServer::PacketHeader MakePacketHeader();
  void SendMatchState(int64_t opCode, std::string_view state);
  // Throws ConnectionError without a match.
  Task<> SendMatchStateAsync(int64_t opCode, std::string state);

  std::string authId;                                       // The whole login: never log it.
  std::optional<std::vector<api::NamedValue>> experiments;  // As of the last live-ops sign-in.
  std::deque<int64_t> pings;                                // Round trips in milliseconds, newest last.

  // For start-up statistics. Durations are in seconds, and refreshes are not counted.
  float totalAuthTime = 0;
  float nakamaAuthenticateTime = 0;
  float satoriAuthenticateTime = 0;
  float satoriExperimentFetchTime = 0;
  int nakamaAuthCount = 0;
  int satoriAuthCount = 0;

 private:
  static constexpr int guildLimit = 30;
  static constexpr int listFriendLimit = 30;

  // The call's reply, over HTTP or over the socket, or nothing when the handle has failed. See social_calls.h.
  template <class Call>
  Task<std::optional<typename Call::Reply>> Ask(RequestHandlePtr handle, Call call);
  template <class Call>
  Task<std::optional<typename Call::Reply>> AskSocket(RequestHandlePtr handle, Call call);

  Task<> UntilNoCheckRuns();
  Task<> RunSessionCheck(RequestHandlePtr handle, bool forceReauth);
  void RestoreSessions(bool forceReauth);
  Task<> AuthenticateNakamaConnectSocket(RequestHandlePtr handle);
  Task<> RenewNakamaSession();
  Task<> AuthenticateSatori(RequestHandlePtr handle);
  void DropSatori();

  void CreateSocket();
  Task<> ConnectSocket(RequestHandlePtr handle, bool shouldDisconnectFirst);
  // Reconnects if need be. False, with a failed handle, when there is no socket to call on.
  Task<bool> EnsureSocket(RequestHandlePtr handle);
  // A refusal by the server leaves the code `refusal`.
  Task<std::string> CallProcedure(RequestHandlePtr handle, std::string rpcId, std::string payload,
                                  SocialStatusCode refusal = SocialStatusCode::Error);
  void CleanUpSocket();
  void HandlePendingData();

  Task<std::optional<api::StorageObject>> ReadObject(RequestHandlePtr handle, api::ReadStorageObject call);
  Task<std::optional<std::string>> GetFeatureFlagText(std::string name);
  Task<Accounts> FindUsers(RequestHandlePtr handle, api::GetUsers call);
  Task<std::vector<GuildUserData>> ListMembers(RequestHandlePtr handle, std::string guildId, int32_t state);
  Task<> GuildLeave_(RequestHandlePtr handle, std::string guildId);
  Task<std::optional<api::Channel>> ChatJoin_Internal(RequestHandlePtr handle, std::string roomName,
                                                      api::ChannelType type);
  void ReceiveMatchState(const api::MatchState& state);
  int64_t ElapsedMilliseconds() const;

  bool initialized = false;  // Both services have signed us in, and the socket has stood since.
  bool firstInstall = false;
  std::string deviceId;
  std::map<std::string, std::string> runtimeVars;
  Task<SocialStatusCode> runningCheck_;
  // Each chat send writes its text and code here and renders them before any wait, so overlapping sends never mix.
  ChatMessage messageContainer;

  Ref<ServerClient> nakamaClient;
  ServerSessionPtr nakamaSession;
  api::SessionTokens nakamaTokens;  // As last read from or written to the preferences, like satoriTokens.
  Ref<ServerClient> satoriClient;
  ServerSessionPtr satoriSession;
  api::SessionTokens satoriTokens;

  Ref<ServerSocket> socket;
  PendingQueue<api::ChannelMessage> pendingMessages;
  PendingQueue<NotificationData> pendingNotifications;
  OnChannelPresence onChannelPresence;
  OnStatusPresence onStatusPresence;
  OnStreamPresence onStreamPresence;
  OnMatchState onMatchState;
  OnMatchPresence onMatchPresence;

  std::optional<api::Match> currentMatch;
  double watch = 0;  // When the match channel's clock started, in real seconds.
  int32_t networkSequence = 0;
  std::array<int64_t, Parameter::NETWORK_BUFFER_SIZE> networkRollingBuffer{};  // Send times, by sequence number.
};
