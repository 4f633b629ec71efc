// Every call that the servers answer, besides the game's own procedures: its name on the wire, arguments and reply.
// Client and server are both written against these, so neither can drift from the other.
#pragma once

#include <map>

#include "platform/connection/records.h"

namespace api {

inline constexpr int32_t kAnyState = -1;
ENUM(ChannelType, Room = 1, DirectMessage, Group);

// ---- Signing in, with the service's key

// The id is the whole login: whoever knows it has the account.
struct AuthenticateDevice {
  static constexpr auto kName = "authenticate/device";
  using Reply = SessionTokens;
  std::string id;
  bool create = true;
  std::map<std::string, std::string> vars;
  FIELDS(id, create, vars)
};

struct AuthenticateIdentity {
  static constexpr auto kName = "live_ops/authenticate";
  using Reply = SessionTokens;
  std::string id;
  std::map<std::string, std::string> defaultProperties;
  std::map<std::string, std::string> customProperties;
  FIELDS(id, defaultProperties, customProperties)
};

struct RefreshSession {
  static constexpr auto kName = "session/refresh";
  using Reply = SessionTokens;
  std::string refreshToken;
  FIELDS(refreshToken)
};

struct Logout {
  static constexpr auto kName = "session/logout";
  using Reply = Done;
  std::string refreshToken;
  FIELDS(refreshToken)
};

// ---- The game server, with a session

struct GetAccount {
  static constexpr auto kName = "account/get";
  using Reply = Account;
  FIELDS()
};

struct GetUsers {
  static constexpr auto kName = "users/get";
  using Reply = UserList;
  std::vector<std::string> ids;
  std::vector<std::string> usernames;
  std::vector<std::string> facebookIds;
  FIELDS(ids, usernames, facebookIds)
};

// Refused with HttpStatus::kConflict when another account holds the login.
struct LinkFacebook {
  static constexpr auto kName = "account/link_facebook";
  using Reply = Done;
  std::string token;
  bool importFriends = false;
  FIELDS(token, importFriends)
};

// The testers' account, whose storage keeps their copies of saves under the collection kTestSaves. Its owner signs in
// nowhere: the debug tools write there with the HTTP key, which writes nowhere else, and list it with the console
// login.
inline constexpr std::string_view kTestersAccountId = "5f0c8a52-93d4-4e1b-b7a6-2c9e41d07f38";
inline constexpr std::string_view kTestSaves = "QAUserData";
// The debug tools send no copy longer than this.
inline constexpr size_t kMostTestSaveLength = 65536;

// Answers with an empty list when there is no such object, or none that the player may read.
struct ReadStorageObject {
  static constexpr auto kName = "storage/read";
  using Reply = StorageObjectList;
  std::string collection;
  std::string key;
  std::string userId;
  FIELDS(collection, key, userId)
};

struct ListStorageObjects {
  static constexpr auto kName = "storage/list";
  using Reply = StorageObjectList;
  std::string collection;
  std::string userId;
  int32_t limit = 0;
  FIELDS(collection, userId, limit)
};

// The groups whose name contains the text, whatever its case; an exact match comes first.
struct ListGroups {
  static constexpr auto kName = "groups/list";
  using Reply = GroupList;
  std::string name;
  int32_t limit = 0;
  FIELDS(name, limit)
};

// A membership comes before the requests to join.
struct ListUserGroups {
  static constexpr auto kName = "groups/of_user";
  using Reply = UserGroupList;
  std::string userId;
  int32_t limit = 0;
  FIELDS(userId, limit)
};

struct ListGroupUsers {
  static constexpr auto kName = "groups/users";
  using Reply = GroupUserList;
  std::string groupId;
  int32_t state = kAnyState;
  int32_t limit = 0;
  FIELDS(groupId, state, limit)
};

struct LeaveGroup {
  static constexpr auto kName = "groups/leave";
  using Reply = Done;
  std::string groupId;
  FIELDS(groupId)
};

struct ListFriends {
  static constexpr auto kName = "friends/list";
  using Reply = FriendList;
  int32_t limit = 0;
  FIELDS(limit)
};

struct AddFriends {
  static constexpr auto kName = "friends/add";
  using Reply = Done;
  std::vector<std::string> ids;
  std::vector<std::string> usernames;
  FIELDS(ids, usernames)
};

struct DeleteFriends {
  static constexpr auto kName = "friends/delete";
  using Reply = Done;
  std::vector<std::string> ids;
  std::vector<std::string> usernames;
  FIELDS(ids, usernames)
};

struct BlockFriends {
  static constexpr auto kName = "friends/block";
  using Reply = Done;
  std::vector<std::string> ids;
  std::vector<std::string> usernames;
  FIELDS(ids, usernames)
};

struct ListNotifications {
  static constexpr auto kName = "notifications/list";
  using Reply = NotificationList;
  int32_t limit = 0;
  FIELDS(limit)
};

struct DeleteNotifications {
  static constexpr auto kName = "notifications/delete";
  using Reply = Done;
  std::vector<std::string> ids;
  FIELDS(ids)
};

// Newest first, unless `forward`.
struct ListChannelMessages {
  static constexpr auto kName = "chat/history";
  using Reply = ChannelMessageList;
  std::string channelId;
  int32_t limit = 0;
  bool forward = false;
  std::string cursor;
  FIELDS(channelId, limit, forward, cursor)
};

// A page of a leaderboard or a tournament. An expiry other than 0 asks for the period that ends then.
struct ListRecords {
  static constexpr auto kName = "records/list";
  using Reply = LeaderboardRecordList;
  std::string boardId;
  std::vector<std::string> ownerIds;
  int64_t expiry = 0;
  int32_t limit = 0;
  std::string cursor;
  FIELDS(boardId, ownerIds, expiry, limit, cursor)
};

struct ListRecordsAroundOwner {
  static constexpr auto kName = "records/around";
  using Reply = LeaderboardRecordList;
  std::string boardId;
  std::string ownerId;
  int32_t limit = 0;
  FIELDS(boardId, ownerId, limit)
};

// Newest first. A time of 0 is no bound.
struct ListTournaments {
  static constexpr auto kName = "tournaments/list";
  using Reply = TournamentList;
  int32_t categoryStart = 0;
  int32_t categoryEnd = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t limit = 0;
  std::string cursor;
  FIELDS(categoryStart, categoryEnd, startTime, endTime, limit, cursor)
};

// ---- The game server, over the socket

struct UpdateStatus {
  static constexpr auto kName = "status/update";
  using Reply = Done;
  std::string status;
  FIELDS(status)
};

struct FollowUsers {
  static constexpr auto kName = "status/follow";
  using Reply = Done;
  std::vector<std::string> userIds;
  FIELDS(userIds)
};

struct UnfollowUsers {
  static constexpr auto kName = "status/unfollow";
  using Reply = Done;
  std::vector<std::string> userIds;
  FIELDS(userIds)
};

// The target is a room's name, the other player's id or the club's id.
struct JoinChat {
  static constexpr auto kName = "chat/join";
  using Reply = Channel;
  std::string target;
  ChannelType type = ChannelType::Room;
  bool persistence = true;
  bool hidden = false;
  FIELDS(target, type, persistence, hidden)
};

struct LeaveChat {
  static constexpr auto kName = "chat/leave";
  using Reply = Done;
  std::string channelId;
  FIELDS(channelId)
};

struct WriteChatMessage {
  static constexpr auto kName = "chat/write";
  using Reply = Done;
  std::string channelId;
  std::string content;
  FIELDS(channelId, content)
};

struct SendMatchState {
  static constexpr auto kName = "match/send";
  using Reply = Done;
  MatchState state;
  FIELDS(state)
};

// ---- The live-ops service, with its own session. An empty list of names asks for all.

struct GetExperiments {
  static constexpr auto kName = "live_ops/experiments";
  using Reply = ExperimentList;
  std::vector<std::string> names;
  FIELDS(names)
};

// The events that are running now.
struct GetLiveEvents {
  static constexpr auto kName = "live_ops/events";
  using Reply = LiveEventList;
  std::vector<std::string> names;
  FIELDS(names)
};

struct GetFlags {
  static constexpr auto kName = "live_ops/flags";
  using Reply = FlagList;
  std::vector<std::string> names;
  FIELDS(names)
};

struct UpdateProperties {
  static constexpr auto kName = "live_ops/properties";
  using Reply = Done;
  std::map<std::string, std::string> defaultProperties;
  std::map<std::string, std::string> customProperties;
  FIELDS(defaultProperties, customProperties)
};

// The game's named events, which the service stores for its reports.
struct PublishEvents {
  static constexpr auto kName = "live_ops/publish_events";
  using Reply = Done;
  std::vector<PublishedEvent> events;
  FIELDS(events)
};

// The caller's own stored events, oldest first, up to the service's page.
struct ListPublishedEvents {
  static constexpr auto kName = "live_ops/published_events";
  using Reply = PublishedEventList;
  FIELDS()
};

}  // namespace api
