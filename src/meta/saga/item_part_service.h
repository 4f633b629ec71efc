// Item parts and the items that they complete.
#pragma once

#include "engine/core/task.h"

class ItemPartService {};
