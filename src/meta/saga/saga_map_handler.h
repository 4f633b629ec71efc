// Navigation on the saga map, and its claims.
#pragma once

#include "engine/core/task.h"

class SagaMapHandler {};
