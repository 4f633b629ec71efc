// One line of a level's result.
#pragma once

#include "commerce/currency/player_currency.h"

struct LevelReward {};
