#include "meta/saga/spa_rank_medal.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(SpaRankMedal, Component);
