// Teasers of the special events to come.
#pragma once

#include "engine/core/task.h"

class SpecialEventTeaserService {};
