// The script of one level.
#pragma once

#include "engine/content/asset.h"

class LevelData : public Asset {};
