#include "presentation/staff/player_follower.h"

#include "engine/core/not_built.h"

void PlayerFollower::OnPlayerSpawned(Ref<Assistant> spawned) { NOT_BUILT(); }

void PlayerFollower::OnLateUpdate() { NOT_BUILT(); }
