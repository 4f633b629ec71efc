// The names and tables that the analytics events share: features, product triggers and placements, attribution items.
#pragma once

#include "engine/core/fields.h"

// The features whose first unlock is reported.
ENUM(TrackingFeatureName, SagaMap, StationUpgrades, DailyLogin, Interstitial, Wheel, CashFrenzy, Manager, ManagerTeaser,
     DoubleCash, QuickShoes, PremiumService, FreezeTimer, StreakJourney, WeeklyEventsSales, MetaDecoration,
     TimeLimitedSpa, SpaPass, LikesGoal, HappinessGoal, COUNT);
ENUM(TrackingFeatureType, Iap, RV, Booster, Gameplay, Saga, Monetization, Meta);

struct TrackingFeatureUnlockInfo {
  std::string trackingFeatureName;  // In snake case, as it is sent.
  std::string trackingFeatureType;
  int32_t unlockAtLevel = 0;  // 0 for a feature that is never reported.
};

// How the player came to see a product, and where. Sent by name.
ENUM(TrackingProductTrigger, other, icon, auto_popup);
ENUM(TrackingProductPlacement, other, lobby_queue, lobby_hud, shop_long, shop_short, level_finish, pre_level);
// The kind of one reward line of the win-streak buff.
ENUM(TrackingProductType, RealCurrency, VirtualCurrency, Item);

// One event of the attribution service: the game's name for it and the token that the service issued.
struct AdjustTrackingItem {
  std::string eventName;
  std::string token;
};
