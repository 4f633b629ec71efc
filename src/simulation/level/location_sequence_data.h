// The order of the spa locations.
#pragma once

#include "engine/content/asset.h"

class LocationSequenceData : public Asset {};
