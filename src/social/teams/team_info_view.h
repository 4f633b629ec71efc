// A team's name, number, leader, description, members and badge.
#pragma once

#include "engine/scene/component.h"

class Image;
struct GetTeamDetailsResponse;
class Text;

class TeamInfoView : public Component {
 public:
  // Fails, changing nothing, when the answer names no team.
  Task<> Show(int64_t teamId, CancellationToken token = {});
  // Shows a team's details as they came; the answer must name a team.
  void Fill(const GetTeamDetailsResponse& details);

  Ref<Text> teamName, teamID, leaderName, description, memberCount;
  Ref<Image> teamBadge;
  FIELDS(teamName, teamID, leaderName, description, memberCount, teamBadge)
};
