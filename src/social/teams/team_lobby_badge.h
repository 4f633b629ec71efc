// The lobby's team button: the way into teams before the player has one, the bingo after, and a lock with its level
// until teams open.
#pragma once

#include "engine/scene/component.h"

class CustomButton;
class Text;

class TeamLobbyBadge : public Component {
 public:
  void SetUp(bool hasTeam, bool bingoNotif, bool locked, int unlocksAt);

  Ref<SceneObject> teamObject, bingoObject, unlockObject, bingoNotification;
  Ref<Text> unlockText;
  Ref<CustomButton> button;
  FIELDS(teamObject, bingoObject, unlockObject, bingoNotification, unlockText, button)
};
