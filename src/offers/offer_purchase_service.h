// Buys offers.
#pragma once

#include "engine/core/task.h"

class OfferPurchaseService {};
