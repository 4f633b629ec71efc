// The prices and limits of a continue.
#pragma once

#include "engine/core/task.h"

class NearMissService {};
