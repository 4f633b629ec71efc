/*
 * Places its owner above the spawned player in each late update; before a player is known the
 * owner is left alone.
 */
#include "presentation/staff/player_follower.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "presentation/widget_placement.h"
#include "simulation/staff/assistant.h"

REGISTER_CLASS(PlayerFollower, Component);

void PlayerFollower::OnPlayerSpawned(Ref<Assistant> spawned) { player = spawned->Owner(); }

void PlayerFollower::OnLateUpdate() {
  if (player) PlaceAbove(Owner(), player->Position());
}
