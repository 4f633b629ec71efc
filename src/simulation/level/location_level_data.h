// The levels of one spa location.
#pragma once

#include "engine/content/asset.h"

class LocationLevelData : public Asset {};
