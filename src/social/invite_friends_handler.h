// Invites friends.
#pragma once

#include "engine/core/task.h"

class InviteFriendsHandler {
 public:
  void OpenFriendsInviteUI() { NOT_BUILT(); }
};
