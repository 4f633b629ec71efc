// The members of a team, one row each, owner marked.
#pragma once

#include "engine/scene/component.h"
#include "social/teams/team_records.h"
#include "ui/lists/cell.h"

class PooledScroller;

class TeamPlayerListView : public Component, public IPooledScrollDataSource {
 public:
  Task<> Show(int64_t teamId, CancellationToken token = {});
  // The rows of these members, or the note that there are none.
  Task<> SetMembers(std::vector<TeamMembership> shown);
  void OnFill(int index, const Ref<ICell>& row);

  int GetItemCount() const override { return static_cast<int>(members.size()); }
  void SetCell(Ref<ICell> cell, int index) override { OnFill(index, cell); }

  Ref<SceneObject> loading;
  Ref<PooledScroller> scroll;
  OptionalRef<SceneObject> empty;
  FIELDS(loading, scroll, empty)

  std::vector<TeamMembership> members;
};
