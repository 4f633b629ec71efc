// How the stations of one type behave.
#pragma once

#include "engine/content/asset.h"

class StationInfo : public Asset {};
