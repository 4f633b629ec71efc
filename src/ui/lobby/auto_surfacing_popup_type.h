// The popups that may open by themselves. The numbers index the saved show counts, so only append.
#pragma once

#include "engine/core/fields.h"

ENUM(AutoSurfacingPopupType, NewStarterPack, NoAdsPack, WellnessPack, LuxuryPack, SpaPass, PiggyBank, ManagerPack,
     ManagerPackTLS, ChainOffer, WeeklySales, DailyLogin, CashFrenzyPreset, WinStreakPreset, HomeDecorReminder,
     TLSReminder, WeeklyEvents, FreeCashRV, FreeGemsRV, TLSOffer, StaticWinStreakBuff, EndlessLevelTeaser, Count);
