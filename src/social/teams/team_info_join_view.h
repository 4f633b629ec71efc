// A chosen team's info and members, and the button that joins it, leaving the player's team first if they agree.
#pragma once

#include "engine/scene/component.h"

class CustomButton;
class TeamInfoView;
class TeamPlayerListView;
class TeamsMainView;
class YesNoPopup;

class TeamInfoJoinView : public Component {
 public:
  static constexpr float kShowTimeoutSeconds = 3;

  Task<> Show(int64_t teamId, CancellationToken token = {});
  Task<> JoinPressed();
  void Exit() { Owner()->SetActive(false); }

  Ref<TeamInfoView> teamInfoView;
  Ref<TeamPlayerListView> teamPlayerListView;
  Ref<SceneObject> loading;
  Ref<CustomButton> join, exit;
  OptionalRef<TeamsMainView> mainView;
  Ref<YesNoPopup> leaveCurrentTeam, leaveCurrentTeamDelete;
  FIELDS(teamInfoView, teamPlayerListView, loading, join, exit, mainView, leaveCurrentTeam, leaveCurrentTeamDelete)

  std::optional<int64_t> teamToJoin;

 private:
  void OnCreated() override;
};
