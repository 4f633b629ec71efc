/*
 * Converts the server's API records into the game's own, each time as a new value built from the
 * argument.
 */
#include "server/social_records.h"

#include "framework/util/payload.h"

namespace NkBridge {

AccountUserData NewAccountUserDataFrom(const api::User& user, gameServer::FriendState friendState) {
  return {.nk = user, .friendState = friendState};
}

// The state is cast as it comes, so ClubRole must keep the numbering of the server's member
// states. Membership says nothing of friendship, hence NONE.
GuildUserData NewGuildUserDataFrom(const api::GroupUser& member) {
  return {.userData = NewAccountUserDataFrom(member.user, gameServer::NONE),
          .role = static_cast<gameServer::ClubRole>(member.state)};
}

GuildData NewGuildDataFrom(const api::Group& group) {
  return {.nk = group, .metadata = Util::FromJSON<gameServer::ClubMetadata>(group.metadata)};
}

EntryRecords NewEntryRecordsFromLeaderboard(const api::LeaderboardRecordList& list) {
  return {.prevCursor = list.prevCursor,
          .nextCursor = list.nextCursor,
          .ownerRecords = list.ownerRecords,
          .records = list.records};
}

}  // namespace NkBridge
