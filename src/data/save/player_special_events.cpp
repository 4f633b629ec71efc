#include "data/save/player_special_events.h"

#include "engine/core/not_built.h"

void SpaPassPlayerData::ResetEvent(int64_t startTime, const SpaPassConfig& config) { NOT_BUILT(); }

void SpaRushPlayerData::ResetEvent(int64_t startTime, const SpaRushConfig& config) { NOT_BUILT(); }

void PlayerSpecialEvents::RemoveEvent(int64_t id) { NOT_BUILT(); }
