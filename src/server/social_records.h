// Users, clubs, chat and score pages, as the social operations of SocialManager return them.
#pragma once

#include <optional>

#include "platform/connection/records.h"
#include "server/protocol/clubs.pb.h"
#include "server/protocol/enums.pb.h"

struct AccountUserData {
  std::string Metadata() const { return nk ? nk->metadata : ""; }

  std::optional<api::User> nk;  // Absent after a failed request.
  gameServer::FriendState friendState = gameServer::FRIEND;
};

// A member of a club, or an applicant.
struct GuildUserData {
  AccountUserData userData;
  gameServer::ClubRole role = gameServer::SUPERADMIN;
};

struct GuildData {
  std::optional<api::Group> nk;  // Absent when there is no club to give.
  gameServer::ClubMetadata metadata;
};

// One page of a leaderboard or a tournament.
struct EntryRecords {
  std::string prevCursor;
  std::string nextCursor;
  std::vector<api::LeaderboardRecord> ownerRecords;  // Of the owners that the query named.
  std::vector<api::LeaderboardRecord> records;
};

// Only the text and its kind travel as content. The rest is the server's word, which a sender cannot forge.
struct ChatMessage {
  std::string message;
  int32_t code = 0;  // A gameServer::ChatCode.
  FIELDS(message, code)

  std::string username;
  std::string dateTime;
  std::string messageId;
  std::string senderId;
};

// One page of a channel, newest first.
struct ChatHistory {
  std::vector<ChatMessage> data;
  std::string prevCursor;  // To older messages.
  std::string nextCursor;  // To newer ones.
};

ENUM(NotificationCode, MultipleSessions = -7, FriendLoggedIn, GuildRequest, GuildRequestAccepted, FriendRequestAccepted,
     FriendRequest, ChatRequest, None, TournamentRewards = 2, GuildRejected, NewReferral = 10, UpdateUserdata = 12,
     BriskoAccountUpdated, FacebookAccountUpdated);

struct NotificationData {
  std::string id;
  std::string senderId;
  std::string messages;  // The notice shown for it, written by the game's handler.
  std::string data;      // JSON, of a shape that depends on the code.
  NotificationCode code = NotificationCode::None;
  FIELDS(id, senderId, messages, data, code)
};

namespace NkBridge {

AccountUserData NewAccountUserDataFrom(const api::User& user, gameServer::FriendState friendState);
GuildUserData NewGuildUserDataFrom(const api::GroupUser& member);
// Throws MessageError when the group's metadata cannot be read.
GuildData NewGuildDataFrom(const api::Group& group);
EntryRecords NewEntryRecordsFromLeaderboard(const api::LeaderboardRecordList& list);
inline constexpr auto& NewEntryRecordsFromTournament = NewEntryRecordsFromLeaderboard;

}  // namespace NkBridge
