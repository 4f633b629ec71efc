// Invites friends.
#pragma once

#include "engine/core/task.h"

class InviteFriendsHandler {};
