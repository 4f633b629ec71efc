// Exchanges gems for coins.
#pragma once

#include "engine/core/task.h"

class CurrencyExchangeService {};
