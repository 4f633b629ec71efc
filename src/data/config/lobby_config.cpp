/*
 * Fills in the lobby defaults: badge priorities for both sides of the HUD, and the popups that may
 * surface at each moment. The popup part is two tables joined by popup type: the moment lists say
 * which popups are candidates, and popupSettings holds the limits. Each popup named in a list has
 * one settings row, so a new candidate needs a row as well.
 */
#include "data/config/lobby_config.h"

HUDPriorityConfig HUDPriorityConfig::GetDefault() {
  HUDPriorityConfig config;
  // Designated initializers must follow declaration order, which is why priority 3 stands after
  // priority 4 in the first entry. Badges that an entry does not name stay at 0.
  config.rightSideHUDPriorities = {
      {.specialOfferWellnessPriority = 1,
       .specialOfferLuxuryPriority = 2,
       .specialOfferNoAdsPriority = 4,
       .scheduledOfferPriority = 3},
      {.specialOfferNoAdsPriority = 2, .managerOfferPriority = 1},
      {.chainedOfferPriority = 2, .piggyBankPriority = 3, .scheduledOfferPriority = 1},
      {.piggyBankPriority = 2, .newStarterOfferPriority = 1},
  };
  config.leftSideHUDPriorities = {
      {.spaPassPriority = 1},
      {.dollarDashPriority = 1, .winStreakPriority = 2},
      {.winStreakPriority = 2, .liveOpsPriority = 1},
      {.lotteryWheelPriority = 1},
      {.freeGemsPriority = 1},
  };
  return config;
}

PopupAutoSurfaceConfig PopupAutoSurfaceConfig::GetDefault() {
  using enum AutoSurfacingPopupType;
  using enum AutoSurfaceLimit;
  PopupAutoSurfaceConfig config;
  // The first row reads as a Daily limit of 4 with a cooldown of 900 seconds. DailyLogin can have
  // cooldown 0 because its limit of 1 leaves no second show to space out.
  config.popupSettings = {
      {NewStarterPack, Daily, 4, 900},     {NoAdsPack, Session, 2, 900},
      {WellnessPack, Daily, 4, 900},       {LuxuryPack, Daily, 2, 1200},
      {SpaPass, Daily, 2, 1200},           {PiggyBank, Daily, 2, 1200},
      {ManagerPack, Daily, 3, 900},        {ManagerPackTLS, Daily, 3, 900},
      {ChainOffer, Daily, 2, 1800},        {WeeklySales, Daily, 3, 1200},
      {DailyLogin, Daily, 1, 0},           {CashFrenzyPreset, Daily, 2, 1800},
      {HomeDecorReminder, Daily, 2, 1800}, {TLSReminder, Daily, 2, 1800},
      {WinStreakPreset, Daily, 2, 1800},   {WeeklyEvents, Daily, 2, 1800},
      {FreeCashRV, Session, 2, 1800},      {FreeGemsRV, Session, 2, 1800},
      {TLSOffer, Daily, 2, 1800},          {StaticWinStreakBuff, Daily, 2, 1800},
  };
  // The braces nest as list, slot, then the slot's popups, so session start has four slots and the
  // first has four candidates.
  config.atSessionStart = {{{WellnessPack, NewStarterPack, LuxuryPack, WeeklySales}},
                           {{NewStarterPack, ManagerPack, WeeklySales, ChainOffer}},
                           {{ManagerPack, TLSReminder, ChainOffer, WinStreakPreset, WeeklyEvents, StaticWinStreakBuff}},
                           {{DailyLogin, TLSReminder, HomeDecorReminder, WeeklyEvents, StaticWinStreakBuff}}};
  config.atInterstitial = {{{WellnessPack, NoAdsPack}}};
  config.atWinLevel = {{{ManagerPack, ChainOffer}},
                       {{PiggyBank, SpaPass, HomeDecorReminder, WeeklyEvents, StaticWinStreakBuff, TLSReminder}},
                       {{DailyLogin}}};
  config.atLoseLevel = {{{ManagerPack}}, {{WeeklySales, PiggyBank}}, {{DailyLogin}}};
  config.atWinTLSLevel = {{{ManagerPackTLS, WeeklySales, ChainOffer}}};
  config.atLoseTLSLevel = {{{ManagerPackTLS}}, {{WeeklySales, PiggyBank}}};
  config.atShopClosed = {{{FreeCashRV, FreeGemsRV}}};
  config.atBackFromTLS = {{{HomeDecorReminder, CashFrenzyPreset, WinStreakPreset, WeeklyEvents, StaticWinStreakBuff}}};
  config.atBackFromHomeDecor = {{{TLSReminder, CashFrenzyPreset, WinStreakPreset, WeeklyEvents, StaticWinStreakBuff}}};
  return config;
}
