#include "social/teams/team_data_store.h"

#include <stdexcept>

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "events/bingo/bingo_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "server/protocol/accounts.pb.h"
#include "server/protocol/message_json.h"
#include "server/social_manager.h"
#include "social/social_handler.h"

namespace {
// Leaving shows its loading indicator for a moment, so that the player sees the leave happen.
constexpr float kLeaveDelaySeconds = 1;
constexpr std::string_view kBadgePrefix = "badge_";
constexpr std::string_view kCopyMark = "@";

// The screens treat a team request that the server did not answer as a failure to show, never as an empty answer.
void RequireAnswer(const RequestHandlePtr& handle, std::string_view what) {
  if (!handle->Succeeded()) throw std::runtime_error(fmt::format("The server did not answer {}", what));
}

// The server's own teams describe themselves by one of the game's copy texts, "@" and its key, so that each player
// reads them in their language. Any other description is the player's own words, shown as they were written.
std::string DescriptionText(const std::string& description) {
  if (!description.starts_with(kCopyMark)) return description;
  const std::string_view key = std::string_view(description).substr(kCopyMark.size());
  return Zoq::Copy()->HasCopy(key) ? Zoq::Copy()->GetCopy(key) : description;
}

// "badge_7" is badge 7; anything else is the first badge.
int32_t BadgeNumber(const std::string& badge) {
  if (!badge.starts_with(kBadgePrefix)) return 0;
  try {
    return std::stoi(badge.substr(kBadgePrefix.size()));
  } catch (const std::exception&) {
    return 0;
  }
}

// The social handler follows the player's club for its chat, so it hears of every change made here.
void RefreshSocialClub() {
  if (!G::gameSupport || !G::gameSupport->socialHandler) return;
  SocialHandler& social = *G::gameSupport->socialHandler;
  social.ResetData();
  Detach(social.GuildGetJoinedData());
}

}  // namespace

std::string TeamDataStore::OwnIdOf(const std::string& accountId) {
  const std::string own = Zoq::Social()->GetNakamaId();
  return !own.empty() && accountId == own ? G::userData->Identity.PlayerId : accountId;
}

MemberInfoAndStats TeamDataStore::PlayerMemberStats() {
  const PlayerProfile& profile = G::userData->Team.Profile;
  MemberInfoAndStats stats;
  stats.Name = profile.Name;
  // Without a profile the picture has no number, as the screens expect of a player who never made one.
  stats.Picture = profile.Name.empty() ? "profile_picture_" : fmt::format("profile_picture_{}", PlayerPicture());
  return stats;
}

int32_t TeamDataStore::PlayerPicture() {
  const int32_t picture = G::userData->Team.Profile.BadgeIndex;
  if (G::asset->GetSprite(fmt::format("profile_picture_{}", picture), true)) return picture;
  Log::Warning("The save's profile picture {} is none of the pictures; the first is shown", picture);
  return 0;
}

int64_t TeamDataStore::TeamIdOf(const std::string& clubId) {
  const auto [found, added] = teamIds_.try_emplace(clubId, static_cast<int64_t>(teamIds_.size()) + 1);
  return found->second;
}

std::string TeamDataStore::ClubIdOf(int64_t teamId) const {
  const auto found = clubs_.find(teamId);
  if (found == clubs_.end() || !found->second.nk) throw std::runtime_error(fmt::format("No team {} is known", teamId));
  return found->second.nk->id;
}

TeamInfo TeamDataStore::TeamOf(const GuildData& club) {
  const api::Group& group = *club.nk;
  TeamInfo team{.Id = TeamIdOf(group.id),
                .Name = group.name,
                .Description = DescriptionText(group.description),
                .Badge = fmt::format("{}{}", kBadgePrefix, club.metadata.avatarid()),
                .JoinType = club.metadata.clubtype() == gameServer::Open ? TeamJoinType::Open : TeamJoinType::Closed,
                .TotalMembers = group.memberCount};
  clubs_[team.Id] = club;
  return team;
}

TeamMembership TeamDataStore::MembershipOf(const GuildUserData& member) const {
  const api::User& user = *member.userData.nk;
  TeamMembership membership{
      .PlayerId = OwnIdOf(user.id),
      .Role = member.role == gameServer::SUPERADMIN ? TeamMemberRole::Owner : TeamMemberRole::Member};
  // The server knows only the account's name; the player's own row shows the profile they made here.
  if (user.id == Zoq::Social()->GetNakamaId()) {
    membership.Stats = PlayerMemberStats();
    return membership;
  }
  membership.Stats.Name = user.displayName.empty() ? user.username : user.displayName;
  membership.Stats.Picture =
      fmt::format("profile_picture_{}", MessageFromJson<gameServer::UserMetadata>(user.metadata).avatarid());
  return membership;
}

// The server names a member by their account, so a create or join first gives the account the face that the request
// carries, for the other members to see them by. Without it the team is still joined, under the account's own name.
Task<> TeamDataStore::ShareFace(MemberInfoAndStats stats) {
  gameServer::RequestUpdateAccount face;
  face.set_displayname(stats.Name);
  face.set_avatarid(PlayerPicture());
  const auto handle = RequestHandle::New();
  co_await Zoq::Social()->AccountUpdate(handle, MessageToJson(face));
  if (!handle->Succeeded()) Log::Warning("The player's team profile did not reach the server");
}

Task<std::shared_ptr<GetTeamDetailsResponse>> TeamDataStore::DetailsOf(GuildData club) {
  auto details = std::make_shared<GetTeamDetailsResponse>();
  if (!club.nk) co_return details;
  const std::string clubId = club.nk->id;
  details->Team = std::make_shared<TeamInfo>(TeamOf(club));
  const auto handle = RequestHandle::New();
  const std::vector<GuildUserData> members = co_await Zoq::Social()->GuildGetJoinedMember(handle, clubId);
  RequireAnswer(handle, "the team's members");
  details->Members = std::make_shared<std::vector<TeamMembership>>();
  for (const GuildUserData& member : members) {
    if (member.userData.nk && member.role != gameServer::JOIN_REQUEST)
      details->Members->push_back(MembershipOf(member));
  }
  details->Team->TotalMembers = static_cast<int32_t>(details->Members->size());
  co_return details;
}

// Only the player's own team shows its bingo, and the chips and full sets of each member in it are their figures in
// its rows.
Task<std::shared_ptr<GetTeamDetailsResponse>> TeamDataStore::WithTeamBingo(
    std::shared_ptr<GetTeamDetailsResponse> details) {
  if (!details->Team || !details->Members) co_return details;
  details->BingoInfo = co_await G::bingoService->GetBingoInfo(0);
  if (!details->BingoInfo) co_return details;
  for (TeamMembership& membership : *details->Members) {
    const auto& chips = details->BingoInfo->Members;
    const auto found = std::ranges::find(chips, membership.PlayerId, &MemberBingoInfo::PlayerId);
    if (found == chips.end()) continue;
    membership.Stats.TotalChipsCalled = found->ChipsCalled;
    membership.Stats.CollectionsCompleted = found->SetsCompleted;
  }
  co_return details;
}

Task<std::shared_ptr<GetTeamDetailsResponse>> TeamDataStore::FetchMyTeam() {
  const GetTeamDetailsRequest request;
  (void)request;  // The server knows the player's club; the request names none.
  const auto handle = RequestHandle::New();
  GuildData club = co_await Zoq::Social()->GuildGetJoinedData(handle, Zoq::Social()->GetNakamaId());
  // Being in no club is an answer too.
  if (handle->code != SocialStatusCode::Guild_NotJoinedAny) RequireAnswer(handle, "the player's team");
  co_return co_await WithTeamBingo(co_await DetailsOf(std::move(club)));
}

Task<std::shared_ptr<GetTeamDetailsResponse>> TeamDataStore::Update() {
  MyTeam = co_await FetchMyTeam();
  co_return MyTeam;
}

Task<GetTeamListResponse> TeamDataStore::GetTeamList(GetTeamListRequest request) {
  const auto handle = RequestHandle::New();
  const std::vector<GuildData> found =
      co_await Zoq::Social()->GuildList(handle, fmt::format("%{}%", request.SearchTerm));
  RequireAnswer(handle, "the list of teams");
  GetTeamListResponse answer{.Teams = std::make_shared<std::vector<TeamInfo>>()};
  const size_t first = std::min<size_t>(std::max(request.Offset, 0), found.size());
  const size_t end = request.PageSize > 0 ? std::min(found.size(), first + request.PageSize) : found.size();
  for (size_t i = first; i < end; ++i) {
    if (found[i].nk) answer.Teams->push_back(TeamOf(found[i]));
  }
  co_return answer;
}

Task<GetTeamDetailsResponse> TeamDataStore::GetTeamDetails(GetTeamDetailsRequest request) {
  const std::string clubId = ClubIdOf(request.TeamId);
  // The club's count and settings may have changed since it was listed, so it is read again.
  const auto handle = RequestHandle::New();
  const std::vector<GuildData> found = co_await Zoq::Social()->GuildList(handle, clubs_.at(request.TeamId).nk->name);
  RequireAnswer(handle, "the team");
  GuildData club = clubs_.at(request.TeamId);
  for (const GuildData& listed : found) {
    if (listed.nk && listed.nk->id == clubId) club = listed;
  }
  auto details = co_await DetailsOf(std::move(club));
  // The rows of the player's own team show its bingo's figures; the bingo of another team is its members' own.
  if (IsInTeam() && MyTeam->Team->Id == request.TeamId) details = co_await WithTeamBingo(std::move(details));
  co_return *details;
}

Task<> TeamDataStore::TryCreateTeam(CreateTeamRequest createTeamRequest) {
  createTeamRequest.Stats = std::make_shared<MemberInfoAndStats>(PlayerMemberStats());
  co_await ShareFace(*createTeamRequest.Stats);
  gameServer::RequestCreateClub request;
  request.set_userid(Zoq::Social()->GetNakamaId());
  request.set_name(createTeamRequest.Name);
  request.set_description(createTeamRequest.Description);
  request.set_clubtype(createTeamRequest.JoinType == TeamJoinType::Open ? gameServer::Open : gameServer::Private);
  request.set_region(gameServer::ANY);
  request.set_avatarid(BadgeNumber(createTeamRequest.Badge));
  const auto handle = RequestHandle::New();
  GuildData club = co_await Zoq::Social()->GuildCreate(handle, MessageToJson(request));
  RequireAnswer(handle, "the new team");
  UpdatePlayerTeamData(co_await WithTeamBingo(co_await DetailsOf(std::move(club))));
  RefreshSocialClub();
}

Task<> TeamDataStore::JoinTeam(int64_t teamId) {
  const JoinTeamRequest joinRequest{.TeamId = teamId,
                                    .Stats = std::make_shared<MemberInfoAndStats>(PlayerMemberStats())};
  gameServer::RequestJoinClub request;
  request.set_clubid(ClubIdOf(joinRequest.TeamId));
  co_await ShareFace(*joinRequest.Stats);
  request.set_userid(Zoq::Social()->GetNakamaId());
  const auto handle = RequestHandle::New();
  co_await Zoq::Social()->GuildJoin(handle, MessageToJson(request));
  RequireAnswer(handle, "the join");
  // A closed team takes a request to join, so the player's team is whatever the server says now.
  UpdatePlayerTeamData(co_await FetchMyTeam());
  RefreshSocialClub();
}

Task<> TeamDataStore::TakeAcceptedRequest() {
  auto details = co_await FetchMyTeam();
  // A notice may come late, after the player has left the team again or joined another that the store knows.
  if (!details->Team || (IsInTeam() && MyTeam->Team->Id == details->Team->Id)) co_return;
  UpdatePlayerTeamData(std::move(details));
}

// A club's leader leaves only once an admin is there to take the lead on. The teams name no admins, so a leader on
// the way out makes the one who joined first of the others their admin, unless the club has one already.
Task<> TeamDataStore::NameSuccessor(std::string clubId) {
  const auto handle = RequestHandle::New();
  const std::vector<GuildUserData> members = co_await Zoq::Social()->GuildGetJoinedMember(handle, clubId);
  RequireAnswer(handle, "the team's members");
  if (std::ranges::count(members, gameServer::ADMIN, &GuildUserData::role) > 0) co_return;
  const auto heir = std::ranges::find_if(
      members, [](const GuildUserData& member) { return member.role == gameServer::MEMBER && member.userData.nk; });
  if (heir == members.end()) co_return;
  co_await Zoq::Social()->GuildChangeRoleMembers(handle, clubId, heir->userData.nk->id, /*promotion=*/true);
  RequireAnswer(handle, "the team's new leader");
}

Task<> TeamDataStore::LeaveTeam() {
  if (IsInTeam()) {
    const std::string clubId = ClubIdOf(MyTeam->Team->Id);
    const std::string playerId = G::userData->Identity.PlayerId;
    const std::vector<TeamMembership> members = MyTeam->Members ? *MyTeam->Members : std::vector<TeamMembership>();
    const bool owner = std::ranges::any_of(members, [&](const TeamMembership& member) {
      return member.PlayerId == playerId && member.Role == TeamMemberRole::Owner;
    });
    // The last member leaves as anyone does; a leader of others hands the team on first.
    const bool alone = members.size() <= 1;
    const auto handle = RequestHandle::New();
    if (owner && !alone) co_await NameSuccessor(clubId);
    co_await Zoq::Social()->GuildLeave(handle, clubId, owner && !alone ? gameServer::SUPERADMIN : gameServer::MEMBER);
    RequireAnswer(handle, "the leave");
    co_await Zoq::Social()->ChatLeave(RequestHandle::New(), clubId);
    RefreshSocialClub();
  }
  co_await Delay(kLeaveDelaySeconds);
  G::userData->Team.TimeUpdated = G::time->NowDateTime();
  MyTeam = nullptr;
  F::TeamLeave();
}

void TeamDataStore::UpdatePlayerTeamData(std::shared_ptr<GetTeamDetailsResponse> response) {
  G::userData->Team.TimeUpdated = G::time->NowDateTime();
  MyTeam = std::move(response);
  F::TeamJoined();
}
