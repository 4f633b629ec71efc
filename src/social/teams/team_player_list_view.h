// The members of a team, one row each, owner marked.
#pragma once

#include "engine/scene/component.h"
#include "social/teams/team_records.h"
#include "ui/lists/cell.h"

class PooledScroller;

class TeamPlayerListView : public Component, public IPooledScrollDataSource {
 public:
  Task<> Show(int64_t teamId, CancellationToken token = {});
  void OnFill(int index, const Ref<ICell>& row);

  int GetItemCount() const override { return static_cast<int>(members.size()); }
  void SetCell(Ref<ICell> cell, int index) override { OnFill(index, cell); }

  Ref<SceneObject> loading;
  Ref<PooledScroller> scroll;
  FIELDS(loading, scroll)

  std::vector<TeamMembership> members;
};
