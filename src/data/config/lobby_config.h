// Remote settings of the lobby: the order of its badges, and which popups may open by themselves.
#pragma once

#include "ui/lobby/auto_surfacing_popup_type.h"

// One entry of the right-hand list. The built-in entries number their named badges from 1 without
// gaps, so 0 there marks a badge that the entry leaves out. Reordering the members breaks the
// designated initializers in GetDefault.
struct HUDPriorityRightWrapper {
  int32_t specialOfferWellnessPriority = 0;
  int32_t specialOfferLuxuryPriority = 0;
  int32_t specialOfferNoAdsPriority = 0;
  int32_t managerOfferPriority = 0;
  int32_t chainedOfferPriority = 0;
  int32_t piggyBankPriority = 0;
  int32_t scheduledOfferPriority = 0;
  int32_t newStarterOfferPriority = 0;
  int32_t tlsOfferPriority = 0;
  FIELDS(specialOfferWellnessPriority, specialOfferLuxuryPriority, specialOfferNoAdsPriority, managerOfferPriority,
         chainedOfferPriority, piggyBankPriority, scheduledOfferPriority, newStarterOfferPriority, tlsOfferPriority)
};

struct HUDPriorityLeftWrapper {
  int32_t spaPassPriority = 0;
  int32_t dollarDashPriority = 0;
  int32_t winStreakPriority = 0;
  int32_t lotteryWheelPriority = 0;
  int32_t freeGemsPriority = 0;
  int32_t liveOpsPriority = 0;
  FIELDS(spaPassPriority, dollarDashPriority, winStreakPriority, lotteryWheelPriority, freeGemsPriority,
         liveOpsPriority)
};

// The two lists are independent and may differ in length: the defaults have four entries on the
// right and five on the left, so an index into one says nothing about the other.
struct HUDPriorityConfig {
  std::vector<HUDPriorityRightWrapper> rightSideHUDPriorities;
  std::vector<HUDPriorityLeftWrapper> leftSideHUDPriorities;
  FIELDS(rightSideHUDPriorities, leftSideHUDPriorities)

  static HUDPriorityConfig GetDefault();
};

ENUM(AutoSurfaceLimit, None, Daily, Session);

// The default rows fill this by position. showLimit and cooldownInSec have the same type, so
// swapping them still compiles and turns 4 shows and 900 seconds into 900 shows and 4 seconds.
struct PopupAutoSurfaceSetting {
  AutoSurfacingPopupType popup{};
  AutoSurfaceLimit limitType{};
  int32_t showLimit = 0;
  int32_t cooldownInSec = 0;
  FIELDS(popup, limitType, showLimit, cooldownInSec)
};

// One slot, with its candidates in order.
struct PopupAutoSurfaceLocationConfig {
  // Holds types only; the limits of each candidate are in the PopupAutoSurfaceSetting with the
  // same type.
  std::vector<AutoSurfacingPopupType> popup;
  FIELDS(popup)
};

struct PopupAutoSurfaceConfig {
  std::vector<PopupAutoSurfaceSetting> popupSettings;
  std::vector<PopupAutoSurfaceLocationConfig> atSessionStart;
  std::vector<PopupAutoSurfaceLocationConfig> atInterstitial;
  std::vector<PopupAutoSurfaceLocationConfig> atWinLevel;
  std::vector<PopupAutoSurfaceLocationConfig> atLoseLevel;
  std::vector<PopupAutoSurfaceLocationConfig> atWinTLSLevel;
  std::vector<PopupAutoSurfaceLocationConfig> atLoseTLSLevel;
  std::vector<PopupAutoSurfaceLocationConfig> atShopClosed;
  std::vector<PopupAutoSurfaceLocationConfig> atOutOfGems;
  std::vector<PopupAutoSurfaceLocationConfig> atBackFromTLS;
  std::vector<PopupAutoSurfaceLocationConfig> atBackFromHomeDecor;
  // GetDefault does not assign this, so 3 is the built-in value too.
  int32_t atWinLevelWinCountRequirement = 3;
  FIELDS(popupSettings, atSessionStart, atInterstitial, atWinLevel, atLoseLevel, atWinTLSLevel, atLoseTLSLevel,
         atShopClosed, atOutOfGems, atBackFromTLS, atBackFromHomeDecor, atWinLevelWinCountRequirement)

  static PopupAutoSurfaceConfig GetDefault();
};
