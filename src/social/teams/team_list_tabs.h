// The tabs of the teams window that only show a view: the teams to join, the other teams, and the player's team's
// members.
#pragma once

#include "ui/tabs/tab_element.h"

class TeamPlayerListView;
class TeamsTeamList;

class TeamListTab : public TabElementWithCanvas {
 public:
  Ref<TeamsTeamList> teamList;
  FIELDS(teamList)

 protected:
  Task<> SetActiveInternal(bool state, CancellationToken token) override;
};

// The same list, seen from inside a team.
class OtherTeamsTab : public TeamListTab {};

class MyTeamMembersTab : public TabElementWithCanvas {
 public:
  Ref<TeamPlayerListView> playerListView;
  FIELDS(playerListView)

 protected:
  Task<> SetActiveInternal(bool state, CancellationToken token) override;
};
