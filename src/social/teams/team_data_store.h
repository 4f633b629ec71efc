// What is known of the player's team while the game runs; nothing of it is saved. Teams are the game server's clubs:
// each request is answered from the club calls, and a call the server does not answer ends the request with an error.
#pragma once

#include <map>
#include <memory>

#include "engine/core/task.h"
#include "server/social_records.h"
#include "social/teams/team_records.h"

class TeamDataStore {
 public:
  // The player's team details: absent at start, present once fetched, created or joined.
  std::shared_ptr<GetTeamDetailsResponse> MyTeam;

  // Fetches the player's team and its members and keeps them as MyTeam. Raises no signal.
  Task<std::shared_ptr<GetTeamDetailsResponse>> Update();
  // The request's name, description, badge and join type come from the caller; its stats are the player's.
  Task<> TryCreateTeam(CreateTeamRequest createTeamRequest);
  Task<> JoinTeam(int64_t teamId);
  // A request the player sent to a closed team was accepted: the team, as the server has it now, is the player's.
  Task<> TakeAcceptedRequest();
  // Leaves the player's club, waits a second of game time, then forgets the team and raises F::TeamLeave.
  Task<> LeaveTeam();
  // The teams whose names hold the search term, a page of them, and one team with its members.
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
  // The number of the profile's picture. One past the pictures that the game draws, which only damage writes, is the
  // first, as a profile made without choosing one has it.
  static int32_t PlayerPicture();
  // The server names the player by their account; the team's records name them by their own id, as the bingo and
  // the member rows expect. Anyone else keeps the account's id.
  static std::string OwnIdOf(const std::string& accountId);

 private:
  // Clubs have text ids and teams number ones: each club met gets the next number, for as long as the game runs.
  int64_t TeamIdOf(const std::string& clubId);
  std::string ClubIdOf(int64_t teamId) const;
  TeamInfo TeamOf(const GuildData& club);
  TeamMembership MembershipOf(const GuildUserData& member) const;
  // The club's details with its members, as they are on the server now.
  Task<std::shared_ptr<GetTeamDetailsResponse>> DetailsOf(GuildData club);
  Task<std::shared_ptr<GetTeamDetailsResponse>> WithTeamBingo(std::shared_ptr<GetTeamDetailsResponse> details);
  Task<std::shared_ptr<GetTeamDetailsResponse>> FetchMyTeam();
  Task<> NameSuccessor(std::string clubId);
  Task<> ShareFace(MemberInfoAndStats stats);

  std::map<std::string, int64_t> teamIds_;
  std::map<int64_t, GuildData> clubs_;  // The last word on each club met, by team id.
};
