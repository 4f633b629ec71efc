#include "social/teams/team_data_store.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"

namespace {
// Leaving shows its loading indicator for a moment, so that the player sees the leave happen.
constexpr float kLeaveDelaySeconds = 1;
}  // namespace

MemberInfoAndStats TeamDataStore::PlayerMemberStats() {
  const PlayerProfile& profile = G::userData->Team.Profile;
  MemberInfoAndStats stats;
  stats.Name = profile.Name;
  // Without a profile the picture has no number, as the screens expect of a player who never made one.
  stats.Picture = profile.Name.empty() ? "profile_picture_" : fmt::format("profile_picture_{}", profile.BadgeIndex);
  return stats;
}

Task<std::shared_ptr<GetTeamDetailsResponse>> TeamDataStore::Update() {
  const GetTeamDetailsRequest request;
  (void)request;
  MyTeam = std::make_shared<GetTeamDetailsResponse>();
  co_return MyTeam;
}

Task<GetTeamListResponse> TeamDataStore::GetTeamList(GetTeamListRequest request) { co_return GetTeamListResponse(); }

Task<GetTeamDetailsResponse> TeamDataStore::GetTeamDetails(GetTeamDetailsRequest request) {
  co_return GetTeamDetailsResponse();
}

Task<> TeamDataStore::TryCreateTeam(CreateTeamRequest createTeamRequest) {
  createTeamRequest.Stats = std::make_shared<MemberInfoAndStats>(PlayerMemberStats());
  UpdatePlayerTeamData(std::make_shared<GetTeamDetailsResponse>());
  co_return;
}

Task<> TeamDataStore::JoinTeam(int64_t teamId) {
  const JoinTeamRequest request{.TeamId = teamId, .Stats = std::make_shared<MemberInfoAndStats>(PlayerMemberStats())};
  (void)request;
  UpdatePlayerTeamData(std::make_shared<GetTeamDetailsResponse>());
  co_return;
}

Task<> TeamDataStore::LeaveTeam() {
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
