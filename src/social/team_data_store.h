// What is known of the player's team.
#pragma once

#include "engine/core/task.h"

class TeamDataStore {};
