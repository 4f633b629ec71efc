// Tutorial steps that show something: a customer, station or HUD element cut out with a caption, the likes goal
// explained by a flying like, the upgrade score, currency particles, the saga map scrolled, and a few bookkeeping
// steps. Their texts are shown as written, not looked up.
#pragma once

#include "commerce/currency/currency_type.h"
#include "engine/core/fields.h"
#include "simulation/level_events/level_event.h"
#include "simulation/tutorials/tutorial_type.h"

class StationInfo;

class FTUEHighlightEvent : public LevelEvent {
 public:
  MEMBER_ENUM(HighlightType, None, Customer, Station, UI, CustomerCompanion);

  HighlightType highlightType{};
  int customerIndex = 0;  // Among the spawned customers.
  OptionalRef<StationInfo> station;
  int stationIndex = 0;               // Among the level's stations of that type.
  int uiIndex = 0;                    // Among the HUD's elements.
  bool needToClickUI = false;         // Ends only on a click on that HUD element.
  std::string companionCustomerName;  // A prefix of the name of the customer whose companion is meant.
  bool needCheckCompanionIsStillInteracting = false;
  Vec2 highlightSizeOffset{0};
  Vec3 highlightPositionOffset{0};
  FIELDS(highlightType, customerIndex, station, stationIndex, uiIndex, needToClickUI, companionCustomerName,
         needCheckCompanionIsStillInteracting, highlightSizeOffset, highlightPositionOffset)
};

class LikesObjectiveTutorialEvent : public LevelEvent {
 public:
  std::string bottomText;
  std::string likeIconPrefab;  // The icon is always "tutorial_like_icon_prefab".
  float animationDuration = 0;
  Vec3 likeIconOffset{0};
  std::string topText;
  float animationDelay = 0;
  float autoContinueDelay = 0;  // Real seconds from the start, after which it ends by itself.
  FIELDS(bottomText, likeIconPrefab, animationDuration, likeIconOffset, topText, animationDelay, autoContinueDelay)
};

class UpgradeIndexTutorialEvent : public LevelEvent {
 public:
  std::string bottomText;
  std::string topText;
  FIELDS(bottomText, topText)
};

// Does nothing, at once.
class StationAnimateLevelAction : public LevelEvent {};

class AnimateHomeDecorStarParticleEvent : public LevelEvent {
 public:
  int amount = 0;
  FIELDS(amount)
};

// Blocks the screen while currency flies to its display.
class ShowParticleEvent : public LevelEvent {
 public:
  CurrencyType currencyType{};
  int amount = 0;
  float delayAfterFinishedSec = 0;
  FIELDS(currencyType, amount, delayAfterFinishedSec)
};

class ScrollToMaxCompletedLevelEvent : public LevelEvent {
 public:
  bool animate = false;
  FIELDS(animate)
};

// Marks a tutorial that has started as finished.
class SetCompleteOtherTutorialEvent : public LevelEvent {
 public:
  TutorialType tutorial{};
  FIELDS(tutorial)
};
