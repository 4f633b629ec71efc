// One spa's page of the saga map: its level pins, its chest and spa pins among the scenery, and the buttons to the
// next and the previous map. The map scroller places pages edge to edge by their root rectangle.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "events/time_limited_spa/time_limited_spa_daily_income_view.h"
#include "events/time_limited_spa/tls_saga_map_chest_view.h"
#include "meta/saga/saga_map_chest_view.h"
#include "meta/saga/saga_map_level_view.h"
#include "meta/saga/saga_map_spa_view.h"
#include "simulation/stations/station_type.h"

class Animator;
class CustomButton;
class Image;

class SagaMapLocationView : public Component {
 public:
  // What a customer on a time-limited spa map does at each station.
  struct TimeLimitedSpaAnimatorMap {
    ::StationType stationType{};
    std::string animationTrigger;
    FIELDS(stationType, animationTrigger)
  };

  int LocationIndex = 0;
  Ref<SceneObject> LocationTransform;
  OptionalRef<CustomButton> newWorldButton;
  OptionalRef<CustomButton> goBackWorldButton;
  OptionalRef<SceneObject> NewWorldTutorialHighlight;
  std::vector<Ref<SagaMapLevelView>> LevelViews;
  OptionalRef<SceneObject> gamePlayObjects;
  std::vector<Ref<SagaMapSpaView>> sagaMapSpaViews;
  OptionalRef<SceneObject> tooltipContainerTarget;
  bool isTLS = false;
  std::vector<Ref<SagaMapChestView>> ChestViews;
  // The time-limited spa's map: its chests, its progress marks and the decoration at its end.
  std::vector<Ref<TLSSagaMapChestView>> TLSChestViews;
  std::vector<Ref<SceneObject>> visualProgress;
  // The land's trees and props, which pass under the lobby's badges and Play as the way does.
  OptionalRef<SceneObject> scenery;
  OptionalRef<Image> imgEnding;
  OptionalRef<Sprite> endingSprite1;
  OptionalRef<Sprite> endingSprite2;
  OptionalRef<SceneObject> rtEndingZoomReference;
  OptionalRef<Animator> animRootEnding;
  std::vector<TimeLimitedSpaAnimatorMap> tlsAnimatorMaps;
  OptionalRef<TimeLimitedSpaDailyIncomeView> tlsDailyIncome;

  std::map<::StationType, std::string> tlsStationCustomerAnimationMap;

  void OnNewMapClicked();
  void OnGoBackMapClicked();
  void OnHideUi(bool hideUi);
  Task<> SetGameplayObjectsActive(bool flag);
  // An authoring aid: numbers the pins in their order.
  void AutoFillLevelIndex();

 protected:
  void OnCreated() override;

 private:
  // Counts the calls of SetGameplayObjectsActive, so that a call stops once a later one has started.
  int gameplayObjectsTurn = 0;

  FIELDS(LocationIndex, LocationTransform, newWorldButton, goBackWorldButton, NewWorldTutorialHighlight, LevelViews,
         gamePlayObjects, sagaMapSpaViews, tooltipContainerTarget, isTLS, ChestViews, TLSChestViews, visualProgress,
         scenery, imgEnding, endingSprite1, endingSprite2, rtEndingZoomReference, animRootEnding, tlsAnimatorMaps,
         tlsDailyIncome)
};
