/*
 * Manages clubs, which the server knows as groups. Listings come from direct requests through Ask,
 * while creating, updating and disbanding a club are procedures with a JSON payload, and a club
 * that comes back in an answer is read by ClubInAnswer. Leaving takes the longest path: a leader's
 * role is first handed to an admin, then GuildLeave_ sends the request. The handle's code tells
 * the outcome, and several methods set it to a more specific reason than a plain failure.
 */
#include "server/social_calls.h"

namespace {

// Nothing, and a failed handle, for a club whose metadata cannot be read.
std::optional<GuildData> ReadClub(const RequestHandlePtr& handle, const api::Group& group) try {
  return NkBridge::NewGuildDataFrom(group);
} catch (const MessageError&) {
  handle->Fail();
  return std::nullopt;
}

// The handle must be the one that the call was made with, since its state decides whether the
// answer is parsed. A failed call and an empty answer both give an empty club.
Task<GuildData> ClubInAnswer(RequestHandlePtr handle, Task<std::string> call) {
  const std::string answer = co_await call;
  if (!handle->Succeeded() || answer.empty()) co_return {};
  co_return NkBridge::NewGuildDataFrom(wire::Parse<api::Group>(answer));
}

}  // namespace

Task<std::vector<GuildData>> SocialManager::GuildList(RequestHandlePtr handle, std::string nameFilter) {
  std::vector<GuildData> clubs;
  const auto reply = co_await Ask(handle, api::ListGroups{.name = nameFilter, .limit = guildLimit});
  if (!reply) co_return clubs;
  for (const api::Group& group : reply->groups) {
    const auto club = ReadClub(handle, group);
    // ReadClub has already failed the handle, so the clubs read so far are returned together with
    // a failure.
    if (!club) break;
    clubs.push_back(*club);
  }
  co_return clubs;
}

Task<GuildData> SocialManager::GuildGetJoinedData(RequestHandlePtr handle, std::string userId) {
  // Only the first entry is used below, so no more than one is asked for.
  const auto reply = co_await Ask(handle, api::ListUserGroups{.userId = userId, .limit = 1});
  if (!reply) co_return {};
  if (reply->userGroups.empty()) {
    // Lets the caller tell a player without a club from a request that failed.
    handle->code = SocialStatusCode::Guild_NotJoinedAny;
    co_return {};
  }
  const api::UserGroup& entry = reply->userGroups.front();
  // The listing also holds clubs that the player has merely asked to join. Such an entry gives an
  // empty club while the handle stays successful, unlike the case of no entry above.
  if (entry.state >= gameServer::JOIN_REQUEST) co_return {};
  co_return ReadClub(handle, entry.group).value_or(GuildData{});
}

Task<std::vector<GuildUserData>> SocialManager::ListMembers(RequestHandlePtr handle, std::string guildId,
                                                            int32_t state) {
  std::vector<GuildUserData> members;
  if (const auto reply =
          co_await Ask(handle, api::ListGroupUsers{.groupId = guildId, .state = state, .limit = guildLimit})) {
    for (const api::GroupUser& member : reply->groupUsers) members.push_back(NkBridge::NewGuildUserDataFrom(member));
  }
  co_return members;
}

Task<std::vector<GuildUserData>> SocialManager::GuildGetJoinedMember(RequestHandlePtr handle, std::string guildId) {
  // The request takes a single state, so members of any state are fetched and the pending ones are
  // dropped here.
  std::vector<GuildUserData> members = co_await ListMembers(handle, guildId, api::kAnyState);
  std::erase_if(members, [](const GuildUserData& member) { return member.role == gameServer::JOIN_REQUEST; });
  co_return members;
}

Task<std::vector<GuildUserData>> SocialManager::GuildGetPendingMember(RequestHandlePtr handle, std::string guildId) {
  return ListMembers(handle, guildId, gameServer::JOIN_REQUEST);
}

// Whatever the server's reason for a refusal, the player is told that the club is full.
Task<GuildData> SocialManager::GuildJoin(RequestHandlePtr handle, std::string payload) {
  const auto call = CallProcedure(handle, "join_club", payload, SocialStatusCode::GuildMemberJoin_CurrentGuildFull);
  // ReplyOrFail turns an error thrown while the answer is read into a failed handle, and the
  // caller then gets an empty club.
  co_return (co_await ReplyOrFail(handle, ClubInAnswer(handle, call))).value_or(GuildData{});
}

Task<GuildData> SocialManager::GuildCreate(RequestHandlePtr handle, std::string payload) {
  return ClubInAnswer(handle, SocketRPC(handle, "create_club", payload));
}

Task<GuildData> SocialManager::GuildUpdate(RequestHandlePtr handle, std::string payload) {
  return ClubInAnswer(handle, SocketRPC(handle, "update_club", payload));
}

Task<> SocialManager::GuildDisband(RequestHandlePtr handle, std::string payload) {
  co_await SocketRPC(handle, "delete_club", payload);
}

Task<> SocialManager::GuildAcceptMembers(RequestHandlePtr handle, std::string payload) {
  co_await SocketRPC(handle, "accept_club", payload);
}

Task<> SocialManager::GuildKickMembers(RequestHandlePtr handle, std::string payload) {
  co_await CallProcedure(handle, "kick_club", payload);
}

Task<> SocialManager::GuildChangeRoleMembers(RequestHandlePtr handle, std::string guildId, std::string userId,
                                             bool promotion) {
  // Without this return, the last line would relabel an earlier failure as a role that cannot be
  // changed.
  if (handle->Failed()) co_return;
  gameServer::RequestPromoteDemoteClub request;
  request.set_userid(userId);
  request.set_clubid(guildId);
  co_await SocketRPC(handle, promotion ? "promote_club" : "demote_club", MessageToJson(request));
  if (!handle->Succeeded()) handle->code = SocialStatusCode::GuildLeave_CannotChangeRole;
}

// Leaves each listed club other than guildId, pending requests included. After one refusal the
// handle has failed, and Ask sends none of the remaining leaves.
Task<> SocialManager::GuildCleanUpJoin(RequestHandlePtr handle, std::string guildId) {
  const auto reply = co_await Ask(handle, api::ListUserGroups{.userId = GetNakamaId(), .limit = guildLimit});
  if (!reply) co_return;
  for (const api::UserGroup& entry : reply->userGroups) {
    // Passing MEMBER takes GuildLeave straight to the request, with no search for a successor.
    if (entry.group.id != guildId) co_await GuildLeave(handle, entry.group.id, gameServer::MEMBER);
  }
}

Task<> SocialManager::GuildLeave(RequestHandlePtr handle, std::string guildId, gameServer::ClubRole role) {
  // Only a leader has a role to hand over; for the others the request alone is enough.
  if (role != gameServer::SUPERADMIN) co_return co_await GuildLeave_(handle, guildId);

  const std::vector<GuildUserData> members = co_await GuildGetJoinedMember(handle, guildId);
  if (!handle->Succeeded()) co_return;
  // The first admin in the server's order is chosen. Plain members are never promoted here.
  const auto successor = std::ranges::find(members, gameServer::ADMIN, &GuildUserData::role);
  if (successor == members.end()) {
    // With no admin, a list of one is the leader alone, while a leader with two plain members gets
    // GuildLeave_NoOtherAdmin. In both cases nothing has been sent, so the club is unchanged.
    handle->code =
        members.size() == 1 ? SocialStatusCode::GuildLeave_OnlyMemberLeft : SocialStatusCode::GuildLeave_NoOtherAdmin;
    co_return;
  }

  co_await GuildChangeRoleMembers(handle, guildId, successor->userData.nk->id, /*promotion=*/true);
  // A failed hand-over is no stop signal: the leave is asked for all the same, and the server, which never leaves a
  // club without its leader, refuses it.
  co_await GuildLeave_(handle, guildId);
  // Whichever of the two steps failed, the caller sees the same code.
  if (!handle->Succeeded()) handle->code = SocialStatusCode::GuildLeave_CannotChangeRole;
}

Task<> SocialManager::GuildLeave_(RequestHandlePtr handle, std::string guildId) {
  co_await Ask(handle, api::LeaveGroup{.groupId = guildId});
}
