// The three kinds of advert unit. The numbers reach the analytics.
#pragma once

#include "engine/core/fields.h"

ENUM(AdsType, Banner, Interstitial, RewardedVideo);
