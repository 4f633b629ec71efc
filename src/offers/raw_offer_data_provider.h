// The catalogue of offers.
#pragma once

#include "engine/core/task.h"

class RawOfferDataProvider {};
