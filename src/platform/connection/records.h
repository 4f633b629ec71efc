// What the game server and the live-ops service tell about their objects. Times are Unix seconds unless they are texts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace api {

// The reply of a call that only succeeds or fails.
struct Done {
  bool done = true;
  FIELDS(done)
};

struct SessionTokens {
  std::string authToken;
  std::string refreshToken;
  FIELDS(authToken, refreshToken)
};

struct User {
  std::string id;
  std::string username;
  std::string displayName;
  std::string facebookId;
  std::string metadata;  // the JSON of a gameServer::UserMetadata
  bool online = false;
  FIELDS(id, username, displayName, facebookId, metadata, online)
};

struct UserList {
  std::vector<User> users;
  FIELDS(users)
};

// The procedure "get_accounts" answers with a JSON array of these.
struct Account {
  User user;
  FIELDS(user)
};

struct StorageObject {
  std::string collection;
  std::string key;
  std::string userId;  // empty for an object of the server's own
  std::string value;
  FIELDS(collection, key, userId, value)
};

struct StorageObjectList {
  std::vector<StorageObject> objects;
  FIELDS(objects)
};

// A club. The procedures "create_club", "update_club" and "join_club" answer with its JSON.
struct Group {
  std::string id;
  std::string name;
  std::string description;
  std::string metadata;  // the JSON of a gameServer::ClubMetadata
  int32_t memberCount = 0;
  int32_t maxCount = 0;
  FIELDS(id, name, description, metadata, memberCount, maxCount)
};

struct GroupList {
  std::vector<Group> groups;
  FIELDS(groups)
};

struct GroupUser {
  User user;
  int32_t state = 0;  // a gameServer::ClubRole
  FIELDS(user, state)
};

struct GroupUserList {
  std::vector<GroupUser> groupUsers;
  FIELDS(groupUsers)
};

struct UserGroup {
  Group group;
  int32_t state = 0;  // a gameServer::ClubRole
  FIELDS(group, state)
};

struct UserGroupList {
  std::vector<UserGroup> userGroups;
  FIELDS(userGroups)
};

struct Friend {
  User user;
  int32_t state = 0;  // a gameServer::FriendState
  FIELDS(user, state)
};

struct FriendList {
  std::vector<Friend> friends;
  FIELDS(friends)
};

struct Notification {
  static constexpr auto kName = "notification";
  std::string id;
  std::string senderId;
  std::string subject;
  std::string content;  // JSON, of a shape that depends on the code
  int32_t code = 0;
  std::string createTime;
  bool persistent = false;
  FIELDS(id, senderId, subject, content, code, createTime, persistent)
};

struct NotificationList {
  std::vector<Notification> notifications;
  FIELDS(notifications)
};

struct Channel {
  std::string id;
  FIELDS(id)
};

struct ChannelMessage {
  static constexpr auto kName = "channel_message";
  std::string channelId;
  std::string messageId;
  int32_t code = 0;      // a gameServer::ChatCode
  std::string senderId;  // for a club event, the member it is about
  std::string username;
  std::string content;  // as the sender wrote it, unchecked
  std::string createTime;
  std::string groupId;  // empty outside a club's channel
  FIELDS(channelId, messageId, code, senderId, username, content, createTime, groupId)
};

// The next page lies further in the direction of the listing. A cursor is empty where there is no such page.
struct ChannelMessageList {
  std::vector<ChannelMessage> messages;
  std::string prevCursor;
  std::string nextCursor;
  FIELDS(messages, prevCursor, nextCursor)
};

// An entry of a leaderboard or a tournament.
struct LeaderboardRecord {
  std::string ownerId;
  std::string username;
  std::string score;     // decimal
  std::string rank;      // decimal, from 1
  std::string metadata;  // the JSON of a gameServer::EntryMetadata
  FIELDS(ownerId, username, score, rank, metadata)
};

struct LeaderboardRecordList {
  std::vector<LeaderboardRecord> records;
  std::vector<LeaderboardRecord> ownerRecords;
  std::string prevCursor;
  std::string nextCursor;
  FIELDS(records, ownerRecords, prevCursor, nextCursor)
};

struct Tournament {
  std::string id;
  int32_t category = 0;  // its tier
  int64_t startActive = 0;
  int64_t endActive = 0;
  FIELDS(id, category, startActive, endActive)
};

struct TournamentList {
  std::vector<Tournament> tournaments;
  std::string cursor;
  FIELDS(tournaments, cursor)
};

struct Presence {
  std::string userId;
  std::string username;
  std::string status;
  FIELDS(userId, username, status)
};

// Who came and went. The four kinds differ in what `subject` names.
struct PresenceChange {
  std::string subject;
  std::vector<Presence> joins;
  std::vector<Presence> leaves;
  FIELDS(subject, joins, leaves)
};

struct ChannelPresenceEvent : PresenceChange {
  static constexpr auto kName = "channel_presence";
  FIELDS_EXTENDING(PresenceChange)
};

struct StatusPresenceEvent : PresenceChange {
  static constexpr auto kName = "status_presence";
  FIELDS_EXTENDING(PresenceChange)
};

struct StreamPresenceEvent : PresenceChange {
  static constexpr auto kName = "stream_presence";
  FIELDS_EXTENDING(PresenceChange)
};

struct MatchPresenceEvent : PresenceChange {
  static constexpr auto kName = "match_presence";
  FIELDS_EXTENDING(PresenceChange)
};

struct StreamState {
  static constexpr auto kName = "stream_state";
  std::string state;
  FIELDS(state)
};

struct Match {
  std::string id;
  FIELDS(id)
};

struct MatchState {
  static constexpr auto kName = "match_state";
  std::string matchId;
  int64_t opCode = 0;
  std::vector<int32_t> state;  // one byte each
  FIELDS(matchId, opCode, state)
};

// An experiment's variant for one player, or a flag.
struct NamedValue {
  std::string name;
  std::string value;  // JSON
  FIELDS(name, value)
};

struct ExperimentList {
  std::vector<NamedValue> experiments;
  FIELDS(experiments)
};

struct FlagList {
  std::vector<NamedValue> flags;
  FIELDS(flags)
};

struct LiveEvent {
  std::string name;
  std::string value;               // JSON
  std::string activeStartTimeSec;  // decimal
  std::string activeEndTimeSec;    // decimal
  FIELDS(name, value, activeStartTimeSec, activeEndTimeSec)
};

// One named event of the game, kept by the live-ops service.
struct PublishedEvent {
  std::string name;
  int64_t timestampSec = 0;
  std::map<std::string, std::string> metadata;
  FIELDS(name, timestampSec, metadata)
};

struct PublishedEventList {
  std::vector<PublishedEvent> events;
  FIELDS(events)
};

struct LiveEventList {
  std::vector<LiveEvent> liveEvents;
  FIELDS(liveEvents)
};

}  // namespace api
