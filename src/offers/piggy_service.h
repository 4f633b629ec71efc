// The piggy bank's gems.
#pragma once

#include "engine/core/task.h"

class PiggyService {};
