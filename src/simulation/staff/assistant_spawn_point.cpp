#include "simulation/staff/assistant_spawn_point.h"

#include "engine/core/not_built.h"

void AssistantSpawnPoint::OnGameStarted() { NOT_BUILT(); }
