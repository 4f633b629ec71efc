// Tutorial steps that show something: a customer, station or HUD element cut out with a caption, the likes goal
// explained by a flying like, the upgrade score, currency particles, the saga map scrolled, and a few bookkeeping
// steps. Their texts are shown as written, not looked up.
#pragma once

#include "commerce/currency/currency_type.h"
#include "engine/core/fields.h"
#include "simulation/level_events/level_event.h"
#include "simulation/stations/station_type.h"
#include "simulation/tutorials/tutorial_type.h"

class StationInfo;

// --- What the controllers read

// Cuts one thing out until a tap, a click on that HUD element, or the end of a companion's visit.
class IFTUEHighlightEvent : public virtual ILevelEvent {
 public:
  MEMBER_ENUM(HighlightType, None, Customer, Station, UI, CustomerCompanion);

  virtual int32_t CustomerIndex() const = 0;  // Among the spawned customers.
  virtual HighlightType HighlightingType() const = 0;
  virtual bool NeedToClickUi() const = 0;    // Ends only on a click on that HUD element.
  virtual int32_t StationIndex() const = 0;  // Among the level's stations of that type.
  virtual ::StationType StationType() const = 0;
  virtual int32_t UiIndex() const = 0;                           // Among the HUD's elements.
  virtual const std::string& CompanionCustomerName() const = 0;  // The start of the name of the companion's owner.
  virtual bool NeedCheckCompanionIsStillInteracting() const = 0;
  virtual Vec2 HighlightSizeOffset() const = 0;
  virtual Vec2 HighlightPositionOffset() const = 0;
};

class ILikesObjectiveTutorialEvent : public virtual ILevelEvent {
 public:
  virtual float AnimationDelay() const = 0;
  virtual float AnimationDuration() const = 0;
  virtual float AutoContinueDelay() const = 0;
  virtual const std::string& BottomText() const = 0;
  virtual Vec3 LikeIconOffset() const = 0;
  virtual const std::string& LikeIconPrefab() const = 0;
  virtual const std::string& TopText() const = 0;
};

// Explains the upgrade score with the upgrade window's own panel.
class IUpgradeIndexTutorialEvent : public virtual ILevelEvent {
 public:
  virtual const std::string& BottomText() const = 0;
  virtual const std::string& TopText() const = 0;
};

// Does nothing, at once.
class IStationAnimateLevelAction : public virtual ILevelEvent {};

// Stars fly into the home's counter.
class IAnimateHomeDecorStarParticleEvent : public virtual ILevelEvent {
 public:
  virtual int32_t Amount() const = 0;
};

// Blocks the screen while currency flies to its display, and a while after.
class IShowParticleEvent : public virtual ILevelEvent {
 public:
  virtual ::CurrencyType CurrencyType() const = 0;
  virtual int32_t Amount() const = 0;
  virtual float DelayAfterFinishedSec() const = 0;
};

class IScrollToMaxCompletedLevelEvent : public virtual ILevelEvent {
 public:
  virtual bool Animate() const = 0;
};

// Marks a tutorial that has started as finished.
class ISetCompleteOtherTutorialEvent : public virtual ILevelEvent {
 public:
  virtual TutorialType Tutorial() const = 0;
};

// A highlight that nothing makes: its controller does nothing, at once.
class IGenericHighlightEvent : public virtual ILevelEvent {};

// --- As tutorials write them

class FTUEHighlightEvent : public LevelEvent, public IFTUEHighlightEvent {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }
  HighlightType HighlightingType() const override { return highlightType; }
  bool NeedToClickUi() const override { return needToClickUI; }
  int32_t StationIndex() const override { return stationIndex; }
  ::StationType StationType() const override;
  int32_t UiIndex() const override { return uiIndex; }
  const std::string& CompanionCustomerName() const override { return companionCustomerName; }
  bool NeedCheckCompanionIsStillInteracting() const override { return needCheckCompanionIsStillInteracting; }
  Vec2 HighlightSizeOffset() const override { return highlightSizeOffset; }
  Vec2 HighlightPositionOffset() const override { return highlightPositionOffset; }

  HighlightType highlightType{};
  int32_t customerIndex = 0;
  OptionalRef<StationInfo> station;
  int32_t stationIndex = 0;
  int32_t uiIndex = 0;
  bool needToClickUI = false;
  std::string companionCustomerName;
  bool needCheckCompanionIsStillInteracting = false;
  Vec2 highlightSizeOffset{0};
  Vec3 highlightPositionOffset{0};  // Its depth is not read.
  FIELDS(highlightType, customerIndex, station, stationIndex, uiIndex, needToClickUI, companionCustomerName,
         needCheckCompanionIsStillInteracting, highlightSizeOffset, highlightPositionOffset)
};

class LikesObjectiveTutorialEvent : public LevelEvent, public ILikesObjectiveTutorialEvent {
 public:
  const std::string& BottomText() const override { return bottomText; }
  const std::string& LikeIconPrefab() const override { return likeIconPrefab; }
  float AnimationDuration() const override { return animationDuration; }
  Vec3 LikeIconOffset() const override { return likeIconOffset; }
  const std::string& TopText() const override { return topText; }
  float AnimationDelay() const override { return animationDelay; }
  float AutoContinueDelay() const override { return autoContinueDelay; }

  std::string bottomText;
  std::string likeIconPrefab;
  float animationDuration = 0;
  Vec3 likeIconOffset{0};
  std::string topText;
  float animationDelay = 0;
  float autoContinueDelay = 0;
  FIELDS(bottomText, likeIconPrefab, animationDuration, likeIconOffset, topText, animationDelay, autoContinueDelay)
};

class UpgradeIndexTutorialEvent : public LevelEvent, public IUpgradeIndexTutorialEvent {
 public:
  const std::string& BottomText() const override { return bottomText; }
  const std::string& TopText() const override { return topText; }

  std::string bottomText;
  std::string topText;
  FIELDS(bottomText, topText)
};

class StationAnimateLevelAction : public LevelEvent, public IStationAnimateLevelAction {};

class AnimateHomeDecorStarParticleEvent : public LevelEvent, public IAnimateHomeDecorStarParticleEvent {
 public:
  int32_t Amount() const override { return amount; }

  int32_t amount = 0;
  FIELDS(amount)
};

class ShowParticleEvent : public LevelEvent, public IShowParticleEvent {
 public:
  ::CurrencyType CurrencyType() const override { return currencyType; }
  int32_t Amount() const override { return amount; }
  float DelayAfterFinishedSec() const override { return delayAfterFinishedSec; }

  ::CurrencyType currencyType{};
  int32_t amount = 0;
  float delayAfterFinishedSec = 0;
  FIELDS(currencyType, amount, delayAfterFinishedSec)
};

class ScrollToMaxCompletedLevelEvent : public LevelEvent, public IScrollToMaxCompletedLevelEvent {
 public:
  bool Animate() const override { return animate; }

  bool animate = false;
  FIELDS(animate)
};

class SetCompleteOtherTutorialEvent : public LevelEvent, public ISetCompleteOtherTutorialEvent {
 public:
  TutorialType Tutorial() const override { return tutorial; }

  TutorialType tutorial{};
  FIELDS(tutorial)
};

// --- Made in code

class NewFtueHighlightEvent : public PlainLevelEvent, public IFTUEHighlightEvent {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }
  HighlightType HighlightingType() const override { return highlightingType; }
  bool NeedToClickUi() const override { return needToClickUi; }
  int32_t StationIndex() const override { return stationIndex; }
  ::StationType StationType() const override { return stationType; }
  int32_t UiIndex() const override { return uiIndex; }
  const std::string& CompanionCustomerName() const override { return companionCustomerName; }
  bool NeedCheckCompanionIsStillInteracting() const override { return needCheckCompanionIsStillInteracting; }
  Vec2 HighlightSizeOffset() const override { return highlightSizeOffset; }
  Vec2 HighlightPositionOffset() const override { return highlightPositionOffset; }

  int32_t customerIndex = 0;
  bool needToClickUi = false;
  int32_t stationIndex = 0;
  ::StationType stationType{};
  int32_t uiIndex = 0;
  HighlightType highlightingType{};
  Vec2 highlightSizeOffset{0};
  Vec2 highlightPositionOffset{0};
  std::string companionCustomerName;
  bool needCheckCompanionIsStillInteracting = false;
};

class NewLikesObjectiveTutorialEvent : public PlainLevelEvent, public ILikesObjectiveTutorialEvent {
 public:
  const std::string& BottomText() const override { return bottomText; }
  const std::string& LikeIconPrefab() const override { return likeIconPrefab; }
  float AnimationDuration() const override { return animationDuration; }
  Vec3 LikeIconOffset() const override { return likeIconOffset; }
  const std::string& TopText() const override { return topText; }
  float AnimationDelay() const override { return animationDelay; }
  float AutoContinueDelay() const override { return autoContinueDelay; }

  std::string bottomText;
  std::string likeIconPrefab;
  float animationDuration = 0;
  Vec3 likeIconOffset{0};
  std::string topText;
  float animationDelay = 0;
  float autoContinueDelay = 0;
};

class NewStationAnimateLevelAction : public PlainLevelEvent, public IStationAnimateLevelAction {};
