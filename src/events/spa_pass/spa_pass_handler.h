// Opens the spa pass.
#pragma once

#include "engine/core/task.h"

class SpaPassHandler {};
