// The order of levels and the progress through them.
#pragma once

#include "engine/core/task.h"

class SagaMapService {};
