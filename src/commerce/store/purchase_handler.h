// Starts purchases and shows their outcome.
#pragma once

#include "engine/core/task.h"

class PurchaseHandler {};
