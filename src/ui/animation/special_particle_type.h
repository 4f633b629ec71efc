// What flies besides currencies: scores, buffs and progress.
#pragma once

#include "engine/core/fields.h"

// Names the flights that RouteOf in the interface animation view maps to a template, a speed and,
// for some, a series of ids.
ENUM(SpecialParticleType, Upgrade, SpaPass, SpaRush, LOWinStreak, LOWinStreakBuff, BuffItemDuration,
     BuffStationDuration, BuffItemDurationMaxed, BuffStationDurationMaxed, HomeDecorStars, HomeDecorGems2d,
     HomeDecorStars2d, ExtraTimerPreLevelRV, ExtraCustomersPreLevelRV, CustomerStatusVipProgress,
     VipBuffPlayerBoostSpeed, VipBuffFasterStationsService, EndlessLevelCustomer);
