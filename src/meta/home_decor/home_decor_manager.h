// The player's houses and their furniture.
#pragma once

#include "engine/core/task.h"

class HomeDecorManager {};
