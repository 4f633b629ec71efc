// The chained offer.
#pragma once

#include "engine/core/task.h"

class ChainedOfferManager {};
