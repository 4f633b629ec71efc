// The milestones that are reported for attribution. The numbers are saved.
#pragma once

#include "engine/core/fields.h"

// A value's position is its number, so a new milestone goes directly before
// AdjustTrackingTypeCount, which ends the loop that fills the event table in
// TrackingHandler::Init. The spelling counts as well: event names and token settings are derived
// from it, and adjustEventSent stores it, so a renamed milestone could be sent a second time.
ENUM(AdjustTrackingType, D1Retained, D3Retained, D7Retained, IAPPurchase, LevelComplete_1, LevelComplete_10,
     LevelComplete_15, LevelComplete_20, LevelComplete_25, LevelComplete_3, LevelComplete_5, PurchaseFailed,
     PurchaseNotVerified, PurchaseUnknown, WatchRewarded1, WatchRewarded2, WatchRewarded3, WatchRewarded5,
     WatchRewarded15, WatchRewarded20, SpaComplete1, SpaComplete2, SpaComplete3, SpaComplete4, PresetEventComplete1,
     PresetEventComplete2, LevelComplete_50, LevelComplete_80, LevelComplete_110, LevelComplete_120, LevelComplete_130,
     LevelComplete_200, LevelComplete_220, LevelComplete_230, LevelComplete_300, LevelComplete_350, LevelComplete_400,
     LevelComplete_450, LevelComplete_30, LevelComplete_40, LevelComplete_60, LevelComplete_70, LevelComplete_90,
     WatchRewarded30, WatchRewarded40, WatchRewarded50, LevelComplete, LevelComplete_500, LevelComplete_600,
     LevelComplete_700, LevelComplete_800, SpaComplete5, SpaComplete6, SpaComplete7, SpaComplete8, SpaComplete9,
     SpaComplete10, AdjustTrackingTypeCount);
