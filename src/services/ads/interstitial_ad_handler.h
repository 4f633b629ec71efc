// Decides when an interstitial advert may show.
#pragma once

#include "engine/core/task.h"

class InterstitialAdHandler {};
