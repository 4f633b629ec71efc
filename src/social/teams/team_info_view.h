// A team's name, number, leader, description, members and badge.
#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

class TeamInfoView : public Component {
 public:
  // Fails, changing nothing, when the answer names no team.
  Task<> Show(int64_t teamId, CancellationToken token = {});

  Ref<Text> teamName, teamID, leaderName, description, memberCount;
  Ref<Image> teamBadge;
  FIELDS(teamName, teamID, leaderName, description, memberCount, teamBadge)
};
