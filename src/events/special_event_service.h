// The list of special events.
#pragma once

#include "engine/core/task.h"

class SpecialEventService {};
