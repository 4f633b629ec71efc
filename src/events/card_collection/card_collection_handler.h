// Opens the card collection windows.
#pragma once

#include "engine/core/task.h"

class CardCollectionHandler {};
