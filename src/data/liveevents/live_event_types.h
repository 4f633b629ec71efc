// The kinds of scheduled live op and of scheduled offer. The numbers index saved and configured arrays.
#pragma once

#include "engine/core/fields.h"

ENUM(LiveOpsType, None, CashFrenzy, CustomerFrenzy, WinStreak, WinStreakBuff, COUNT);

ENUM(ScheduledOfferType, None, BuyOneGetTwo, BoosterPack, FlashSale, ProgressiveSale, UpSell, BuyAll, PopcornSale,
     COUNT);
