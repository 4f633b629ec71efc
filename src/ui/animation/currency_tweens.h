// Lets the currency displays lag behind the real balances.
#pragma once

#include "engine/core/task.h"

class CurrencyTweens {};
