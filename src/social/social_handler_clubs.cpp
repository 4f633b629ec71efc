// The social handler's club operations: the player's club, its members and chat, and the calls that change them.
#include "framework/zoq.h"
#include "server/protocol/message_json.h"
#include "server/social_manager.h"
#include "social/social_handler.h"

namespace {

// Both the club and its nk record can be absent, so each is checked before the id is read.
std::string ClubId(const std::optional<GuildData>& club) { return club && club->nk ? club->nk->id : ""; }

// Making a club and changing one set the same things of it, in requests of two kinds.
template <class Request>
void SetClubSettings(Request& request, const std::string& desc, gameServer::ClubType clubType,
                     gameServer::ClubRegion region, int memberLimit, int minimumLevel, int iconCode) {
  // The user id is the player's own and is not a parameter. The two request kinds need share no
  // base: the template asks just for these seven setters.
  request.set_userid(Zoq::Social()->GetNakamaId());
  request.set_description(desc);
  request.set_clubtype(clubType);
  request.set_region(region);
  request.set_limit(memberLimit);
  request.set_minimumlevel(minimumLevel);
  request.set_avatarid(iconCode);
}

// A member with no nk record matches nobody; that check must stay first, as it guards the read of
// the id.
bool IsPlayer(const GuildUserData& member, const std::string& playerId) {
  return member.userData.nk && member.userData.nk->id == playerId;
}

}  // namespace

// Drops the members, the club and the player's own entry together, so IsGuildAdmin answers false
// afterwards. The pending requests and the search results stay.
void SocialHandler::ForgetGuild() {
  guildMembers.clear();
  currentGuild.reset();
  guildPlayerData.reset();
}

// Replaces just the club and marks the data dirty. The members and guildPlayerData may still
// belong to an earlier club until the caller fills them.
void SocialHandler::SetGuild(GuildData guildData) {
  currentGuild = std::move(guildData);
  isDirty = true;
}

void SocialHandler::ResetData() { ForgetGuild(); }

// Rests on guildPlayerData, so it answers false until the player's own entry has been loaded.
bool SocialHandler::IsGuildAdmin() const {
  return guildPlayerData &&
         (guildPlayerData->role == gameServer::SUPERADMIN || guildPlayerData->role == gameServer::ADMIN);
}

// Trims the local list and sends nothing. An entry with no nk record stays, since it has no id to
// compare.
void SocialHandler::CleanUpMember(const std::vector<std::string>& userIds) {
  std::erase_if(guildMembers, [&](const GuildUserData& member) {
    return member.userData.nk && std::ranges::count(userIds, member.userData.nk->id);
  });
}

// Loads the club, then its members, then picks out the player's own entry. What earlier steps
// stored stays when a later one fails; the chat is touched only when the club has changed.
Task<> SocialHandler::GuildGetJoinedData() {
  const auto handle = RequestHandle::New();
  // Read before SetGuild overwrites the club; the comparison further down needs the old id.
  const std::string previousId = ClubId(currentGuild);
  GuildData club = co_await Zoq::Social()->GuildGetJoinedData(handle, GetNakamaId());
  // No club, or only a request to join one.
  if (!handle->Succeeded() || !club.nk) co_return;
  // Copied out first, because the club is moved away on the next line and its id is used to the
  // end.
  const std::string clubId = club.nk->id;
  SetGuild(std::move(club));

  const std::vector<GuildUserData> members = co_await Zoq::Social()->GuildGetJoinedMember(handle, clubId);
  if (!handle->Succeeded()) co_return;
  guildMembers = members;
  const std::string playerId = GetNakamaId();
  const auto self =
      std::ranges::find_if(members, [&](const GuildUserData& member) { return IsPlayer(member, playerId); });
  if (self == members.end()) co_return;
  guildPlayerData = *self;
  // A refresh of the same club ends here. From club a to a nothing more is sent; from a to b the
  // chat of a is left and that of b joined.
  if (clubId == previousId) co_return;

  co_await Zoq::Social()->ChatLeave(handle, previousId);
  co_await ChatJoinGuild(handle, clubId);
  co_await Zoq::Social()->GuildCleanUpJoin(handle, clubId);
}

// Answers whether the fetch worked, not whether the player belongs to the club.
Task<bool> SocialHandler::GuildGetJoinedMember(std::string guildId) {
  const auto handle = RequestHandle::New();
  std::vector<GuildUserData> members = co_await WhileLoading(Zoq::Social()->GuildGetJoinedMember(handle, guildId));
  if (!handle->Succeeded()) co_return false;
  const std::string playerId = GetNakamaId();
  // A club the player is not in can be asked about too; its members must not replace the player's
  // own list.
  if (std::ranges::any_of(members, [&](const GuildUserData& member) { return IsPlayer(member, playerId); })) {
    guildMembers = std::move(members);
  }
  co_return true;
}

Task<> SocialHandler::GuildGetPendingMember(std::string guildId) {
  const auto handle = RequestHandle::New();
  std::vector<GuildUserData> pending = co_await WhileLoading(Zoq::Social()->GuildGetPendingMember(handle, guildId));
  // A failed fetch keeps the earlier list.
  if (handle->Succeeded()) guildPendingMembers = std::move(pending);
}

void SocialHandler::GuildSearch(std::string guildName) { Detach(GuildSearchAsync(std::move(guildName))); }

Task<> SocialHandler::GuildSearchAsync(std::string guildName) {
  const auto handle = RequestHandle::New();
  // The name goes out between percent signs: fox is sent as %fox%. GuildJoinAsync sends it bare.
  std::vector<GuildData> found =
      co_await WhileLoading(Zoq::Social()->GuildList(handle, fmt::format("%{}%", guildName)));
  if (handle->Succeeded()) guilds = std::move(found);
}

void SocialHandler::GuildCreate(std::string name, std::string desc, gameServer::ClubType clubType,
                                gameServer::ClubRegion region, int memberLimit, int minimumLevel, int iconCode) {
  gameServer::RequestCreateClub request;
  request.set_name(name);
  SetClubSettings(request, desc, clubType, region, memberLimit, minimumLevel, iconCode);
  Detach(GuildCreateAsync(std::move(request)));
}

Task<> SocialHandler::GuildCreateAsync(gameServer::RequestCreateClub request) {
  isLoading = true;
  const auto handle = RequestHandle::New();
  GuildData club = co_await Zoq::Social()->GuildCreate(handle, MessageToJson(request));
  // An answer without an nk record counts as no club, and nothing is stored.
  if (handle->Succeeded() && club.nk) {
    const std::string clubId = club.nk->id;
    SetGuild(std::move(club));
    const std::vector<GuildUserData> members = co_await Zoq::Social()->GuildGetJoinedMember(handle, clubId);
    if (handle->Succeeded()) {
      // Takes the first member as the player, without the search by id that GuildGetJoinedData
      // makes. An empty list clears the entry.
      guildPlayerData = members.empty() ? std::nullopt : std::optional(members.front());
    }
    co_await ChatJoinGuild(handle, clubId);
    co_await Zoq::Social()->GuildCleanUpJoin(handle, clubId);
  }
  isLoading = false;
}

// Carries a club id where creating carries a name. The local club is not changed here, and the
// result of the request is not looked at.
void SocialHandler::GuildUpdate(std::string clubId, std::string desc, gameServer::ClubType clubType,
                                gameServer::ClubRegion region, int memberLimit, int minimumLevel, int iconCode) {
  gameServer::RequestUpdateClub request;
  request.set_clubid(clubId);
  SetClubSettings(request, desc, clubType, region, memberLimit, minimumLevel, iconCode);
  Detach(WhileLoading(Zoq::Social()->GuildUpdate(RequestHandle::New(), MessageToJson(request))));
}

void SocialHandler::GuildJoin(std::string guildId, std::string guildName) {
  Detach(GuildJoinAsync(std::move(guildId), std::move(guildName)));
}

Task<> SocialHandler::GuildJoinAsync(std::string guildId, std::string guildName) {
  isLoading = true;
  const auto handle = RequestHandle::New();
  // Listed by name before joining, for the club's type; just the first result is read, and an
  // empty list counts as not open.
  const std::vector<GuildData> listed = co_await Zoq::Social()->GuildList(handle, guildName);
  gameServer::RequestJoinClub request;
  request.set_clubid(guildId);
  request.set_userid(GetNakamaId());
  co_await Zoq::Social()->GuildJoin(handle, MessageToJson(request));
  // An open club admits the player at once; the others wait for their admins.
  const bool open = !listed.empty() && listed.front().metadata.clubtype() == gameServer::Open;
  // For a club that is not open, the data is loaded later, when HandleNotification gets
  // GuildRequestAccepted.
  if (handle->Succeeded() && open) co_await GuildGetJoinedData();
  isLoading = false;
}

void SocialHandler::GuildLeave(std::string guildId) { Detach(GuildLeaveAsync(std::move(guildId))); }

Task<> SocialHandler::GuildLeaveAsync(std::string guildId) {
  // The role in guildPlayerData goes with the request, so without it nothing is sent. Returning
  // before isLoading is set keeps the flag from sticking.
  if (!guildPlayerData) co_return;
  isLoading = true;
  const auto handle = RequestHandle::New();
  co_await Zoq::Social()->GuildLeave(handle, guildId, guildPlayerData->role);
  if (handle->Succeeded()) {
    ForgetGuild();
    co_await Zoq::Social()->ChatLeave(handle, guildId);
  }
  isLoading = false;
}

void SocialHandler::GuildDisband(std::string guildId) { Detach(GuildDisbandAsync(std::move(guildId))); }

Task<> SocialHandler::GuildDisbandAsync(std::string guildId) {
  gameServer::RequestDeleteClub request;
  request.set_clubid(guildId);
  const auto handle = RequestHandle::New();
  co_await WhileLoading(Zoq::Social()->GuildDisband(handle, MessageToJson(request)));
  if (handle->Succeeded()) ForgetGuild();
}

void SocialHandler::GuildAcceptMembers(std::string guildId, std::vector<std::string> userIds) {
  Detach(GuildKickMembersAsync(std::move(guildId), std::move(userIds), /*kick=*/false));
}

void SocialHandler::GuildKickMembers(std::string guildId, std::vector<std::string> userIds) {
  Detach(GuildKickMembersAsync(std::move(guildId), std::move(userIds), /*kick=*/true));
}

// Accepting and kicking send the same request. An accepted player leaves the list of requests at once, and joins the
// members with the next refresh.
Task<> SocialHandler::GuildKickMembersAsync(std::string guildId, std::vector<std::string> userIds, bool kick) {
  gameServer::RequestAcceptKickClub request;
  request.set_clubid(guildId);
  for (const std::string& userId : userIds) request.add_userids(userId);
  const auto handle = RequestHandle::New();
  const std::string payload = MessageToJson(request);
  co_await WhileLoading(kick ? Zoq::Social()->GuildKickMembers(handle, payload)
                             : Zoq::Social()->GuildAcceptMembers(handle, payload));
  if (!handle->Succeeded()) co_return;
  // Each kind trims its own list: a kick guildMembers, an acceptance guildPendingMembers. A failed
  // request has already returned and changes neither.
  if (kick) {
    CleanUpMember(userIds);
    co_return;
  }
  std::erase_if(guildPendingMembers, [&](const GuildUserData& member) {
    return member.userData.nk && std::ranges::count(userIds, member.userData.nk->id);
  });
}

void SocialHandler::GuildChangeRoleMembers(std::string guildId, std::string userId, bool promotion) {
  Detach(GuildChangeRoleMembersAsync(std::move(guildId), std::move(userId), promotion));
}

Task<> SocialHandler::GuildChangeRoleMembersAsync(std::string guildId, std::string userId, bool promotion) {
  isLoading = true;
  const auto handle = RequestHandle::New();
  co_await Zoq::Social()->GuildChangeRoleMembers(handle, guildId, userId, promotion);
  // Fetches the whole list again rather than patching one role.
  std::vector<GuildUserData> members = co_await Zoq::Social()->GuildGetJoinedMember(handle, guildId);
  if (handle->Succeeded()) guildMembers = std::move(members);
  isLoading = false;
}
