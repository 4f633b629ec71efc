// The pre-level window from which the spa rank was opened.
#pragma once

#include "engine/core/fields.h"

ENUM(SpaRankOpenSource, PreLevel, TimeLimitedSpa, EndlessLevel);
