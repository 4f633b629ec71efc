// The teams that the player may join, one page of them, each with its join button but the player's own team.
#pragma once

#include "engine/scene/component.h"
#include "social/teams/team_records.h"
#include "ui/lists/cell.h"

class PooledScroller;
class TeamInfoJoinView;

class TeamsTeamList : public Component, public IPooledScrollDataSource {
 public:
  static constexpr int kPageSize = 50;

  Task<> Show(CancellationToken token = {});
  // The rows of these teams, or the note that there are none.
  Task<> SetTeams(std::vector<TeamInfo> teams);
  Task<> JoinTeam(int64_t teamId, CancellationToken token);
  void OnFill(int index, const Ref<ICell>& row);

  int GetItemCount() const override { return static_cast<int>(teamInfos.size()); }
  void SetCell(Ref<ICell> cell, int index) override { OnFill(index, cell); }

  Ref<PooledScroller> scroll;
  Ref<SceneObject> loading;
  Ref<TeamInfoJoinView> joinView;
  OptionalRef<SceneObject> empty;
  FIELDS(scroll, loading, joinView, empty)

  int64_t myTeamId = -1;  // Not in a team.
  std::vector<TeamInfo> teamInfos;

 private:
  void OnDisabled() override { shown_.Cancel(); }

  CancellationSource shown_;  // Ends the joins started from the rows when the list goes.
};
