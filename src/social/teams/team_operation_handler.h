// The one place where the screens create, join or leave a team: it runs the store's operation, tells the player when
// it fails, and pays the first create or join its welcome reward.
#pragma once

#include "engine/core/task.h"
#include "social/teams/team_records.h"

class TeamOperationHandler {
 public:
  // What the player is told when the server fails a create or a join.
  static constexpr const char* kCreateFailed = "Unable to create a team now, please try again later!";
  static constexpr const char* kJoinFailed = "Unable to join the team now, please try again later!";

  // A failure shows its alert and is thrown on, so that the screen can take its loading indicator away.
  Task<> CreateTeam(CreateTeamRequest createTeamRequest);
  Task<> JoinTeam(int64_t teamId);
  // Shows no alert of its own.
  Task<> LeaveTeam();
  // A screen's press of create or join, which ends there: the player has been told of the operation's failure, and
  // whatever failed is logged.
  static Task<> EndingAtThePress(Task<> press);
  // Once a save: the welcome, then the reward, then a save with upload.
  Task<> TryShowJoinTutorial();
  // A closed team's leader took the player's request or turned it down, and the player is told which in a line; once
  // taken in they are in the team, which a teams window that is open shows in its place, with a first team's welcome.
  Task<> JoinRequestAnswered(std::string teamName, bool accepted);

 private:
  bool welcoming = false;
};
