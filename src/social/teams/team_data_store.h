// What is known of the player's team while the game runs; nothing of it is saved. Teams have no service behind them
// yet, so every request is answered here, locally, with an answer that knows nothing.
#pragma once

#include <memory>

#include "engine/core/task.h"
#include "social/teams/team_records.h"

class TeamDataStore {
 public:
  // The player's team details: absent at start, present once fetched, created or joined.
  std::shared_ptr<GetTeamDetailsResponse> MyTeam;

  // Fetches the team details and keeps them as MyTeam. Raises no signal.
  Task<std::shared_ptr<GetTeamDetailsResponse>> Update();
  // The request's name, description, badge and join type come from the caller; its stats are the player's.
  Task<> TryCreateTeam(CreateTeamRequest createTeamRequest);
  Task<> JoinTeam(int64_t teamId);
  // Waits a second of game time, then forgets the team and raises F::TeamLeave.
  Task<> LeaveTeam();
  // The teams and team details that the screens ask for. Nothing answers these yet, so each answer knows nothing.
  Task<GetTeamListResponse> GetTeamList(GetTeamListRequest request);
  Task<GetTeamDetailsResponse> GetTeamDetails(GetTeamDetailsRequest request);
  // Stamps the player's last team change, keeps the details and raises F::TeamJoined.
  void UpdatePlayerTeamData(std::shared_ptr<GetTeamDetailsResponse> response);

  // Whether the lobby's team button leads to the bingo rather than the teams screen.
  bool HasTeam() const { return MyTeam != nullptr; }
  // The teams screens count the player in a team only once the details name one.
  bool IsInTeam() const { return MyTeam && MyTeam->Team; }

  // The player's face in a team, made fresh for each create or join.
  static MemberInfoAndStats PlayerMemberStats();
};
