// What the staff carry.
#pragma once

#include "engine/core/task.h"

class InventoryService {};
