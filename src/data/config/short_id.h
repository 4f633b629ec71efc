// Names for the built-in records that a remote configuration would name itself.
#pragma once

#include "engine/core/random.h"

inline std::string NewShortId() { return Random::Guid().substr(0, 8); }
