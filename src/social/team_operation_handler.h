// Creates, joins and leaves teams.
#pragma once

#include "engine/core/task.h"

class TeamOperationHandler {};
