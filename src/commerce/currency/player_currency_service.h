// The ledger of the player's currencies.
#pragma once

#include "engine/core/task.h"

class PlayerCurrencyService {};
