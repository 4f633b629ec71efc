// A row of a team's member list: the member's picture, name, role and bingo figures.
#pragma once

#include "ui/lists/cell.h"

class Image;
class Text;
struct TeamMembership;

class TeamPlayerEntry : public ListCell {
 public:
  void Fill(const TeamMembership& member);

  Ref<Text> playerName, role, chipsCalled, setsCompleted;
  Ref<SceneObject> leaderIcon;
  Ref<Image> profileImage;
  FIELDS(playerName, role, chipsCalled, setsCompleted, leaderIcon, profileImage)
};
