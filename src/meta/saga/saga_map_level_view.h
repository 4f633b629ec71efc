// A level's pin on the saga map: its number, whether it is passed, current or ahead, its sub-level marks, key and
// gift box, and the tooltips of what the level brings. It reads everything from the saga service and hands taps on.
#pragma once

#include "data/db/home_decor_rows.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "meta/saga/saga_view_data.h"

class Animator;
class CanvasGroup;
class CustomButton;
class Image;
class Text;
class FigurePortrait;
class Tween;

// SetUp copies the level's state into viewData and the show flags, and the other methods mostly
// act on that copy, so a change elsewhere shows only after another SetUp.
class SagaMapLevelView : public Component {
 public:
  static constexpr Vec3 PUNCH_SCALE{1.1f, 1.1f, 1.1f};
  // Real-time seconds between firing "SubShow3" and SwapToCompleteBadge.
  static constexpr float kCompleteSwapDelay = 0.5f;
  static constexpr Vec3 kRefusalShake{0, 0, 14};
  static constexpr float kRefusalSeconds = 0.45f;
  static constexpr float kRefusalAlertSeconds = 2;

  int Location = 0;  // From 1.
  int Level = 0;     // From 1, within the location.
  Ref<Text> title;
  Ref<SceneObject> panel;
  Ref<SceneObject> active;
  Ref<SceneObject> current;
  Ref<SceneObject> inactive;
  OptionalRef<SceneObject> pointer;  // The hand over the level to play.
  OptionalRef<SceneObject> chestKeyIcon;
  OptionalRef<SceneObject> chestKeyIconAlt;
  OptionalRef<SceneObject> miniGameCurrent;
  OptionalRef<SceneObject> miniGameNext;
  Ref<SceneObject> rootTooltip;
  Ref<CustomButton> button;
  std::vector<Ref<SceneObject>> stars;
  OptionalRef<SceneObject> starPanel;
  OptionalRef<SceneObject> boxPanel;
  OptionalRef<SceneObject> BoxIconTransoform;
  OptionalRef<SceneObject> tooltipPremiumManager;
  OptionalRef<Image> imagePremiumManager;
  OptionalRef<SceneObject> tooltipNewStation;
  OptionalRef<Image> imageNewStation;
  OptionalRef<FigurePortrait> newStationFigure;
  OptionalRef<Animator> tooltipAnim;
  OptionalRef<SceneObject> tooltipHomeDecor;
  OptionalRef<Image> imageHomeDecor;
  OptionalRef<SceneObject> tooltipVIP;
  OptionalRef<Image> imgTLSDecorTop;
  OptionalRef<Image> imgTLSLeafCenter;
  OptionalRef<Image> imgTLSLeafLeft;
  OptionalRef<Image> imgTLSDecorBottom;
  OptionalRef<Image> imgTLSOverlappingObject;
  // When false, ShowNumber moves the title out to the pin's parent as last sibling, so hiding the
  // pin alone would leave its number behind.
  bool keepTextInObject = false;
  OptionalRef<Image> imgActive;
  OptionalRef<Sprite> nodeActiveNormal;
  OptionalRef<Sprite> nodeActiveHard;
  OptionalRef<Sprite> nodeActiveWinStreakEvent;
  OptionalRef<Image> imgInactive;
  OptionalRef<Sprite> nodeInactiveNormal;
  OptionalRef<Sprite> nodeInactiveHard;
  OptionalRef<Image> imgPassed;
  OptionalRef<Sprite> nodePassedNormal;
  OptionalRef<Sprite> nodePassedHard;
  OptionalRef<Sprite> nodePassedWinStreakEvent;
  OptionalRef<Animator> levelCompleteAnimator;
  OptionalRef<Animator> subLevelAnimator;
  // Its alpha is 0 while the gift box shows, which hides the marks without deactivating them.
  OptionalRef<CanvasGroup> subLevelCanvasGroup;

  LevelInfoData currentLevelInfo;
  // Stars counts from 0 for the first finished sub-level: Stars 1 gives the trigger "SubShow2" or
  // "SubActive2".
  SagaMapLevelViewData viewData;
  bool showPremiumManagerTooltip = false;
  // May be true together with the premium manager flag, and the animator's "Switch" is then set;
  // furniture shows only when both were false.
  bool showNewStationTooltip = false;
  bool showHomeDecorTooltip = false;
  bool showVipTooltip = false;
  std::vector<Ref<Sprite>> homeDecorFurnitureSprites;
  // Wraps round: with three sprites it goes 0, 1, 2, 0.
  int currentShowFurnitureSpritesIndex = 0;
  bool hasMiniGame = false;
  std::vector<HomeDecorFurnitureDB> unlockedFurnitureDbs;
  // Keeps a repeated SetUp from replaying an arrival: the same "SubShow" trigger a second time
  // becomes "SubActive".
  std::string lastAnimationTrigger;
  // True from "SubShow3" until the badge swap, so that a second swap is not scheduled meanwhile.
  bool isAnimatingSubLevel = false;

  // ReadVisuals must come first, and ChooseTooltips before the steps that read its flags, as
  // hasMiniGame decides the key, the pin's look and the box.
  void SetUp();
  // A chest id of 0 refreshes the pin whatever was claimed.
  void OnSagaMapUpdate(int spaIdClaimed, int chestIdClaimed);
  void OnSagaBoxClaimed(int location, int level);  // Both from 0.
  void SetActive(bool flag);
  Ref<SceneObject> GetKeyTransform() const;
  void SetBoxActive(bool state);
  void SetTooltipContainer(Ref<SceneObject> container);
  // SetUp dresses the same images by difficulty, so call this after it.
  void SetAsEventLevel();
  void AnimateShow();
  void OnLevelClicked();
  // Whether the pin is of a level after the one to play, which a tap does not open.
  bool IsAheadOfPlay() const;
  // Sets the rotation back to zero before shaking, or a tap during a shake would start from a
  // tilted pin.
  void RefuseTap();
  void SetTooltipAnimation();
  void OnRootTooltipEnable() { SetTooltipAnimation(); }
  void SwitchHomeDecorFurnitureSprite();
  void DEBUGShowStationUnlockTooltip();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

 private:
  bool IsOnTimeLimitedSpaMap() const;
  bool IsComplete() const;
  // The steps of SetUp, in their order.
  void ReadVisuals(bool tls);
  void ShowNumber();
  // levelIndex is from 0 and playing from 1: index 11 is level 12, still ahead when playing is 12
  // but not when it is 13.
  void ChooseTooltips(bool tls, int playing, int levelIndex);
  void ShowKeyAndTooltips(bool tls);
  // A level without a known difficulty counts as easy, and a completed hard level gets the normal
  // passed sprite.
  void DressByDifficulty();
  void ShowDisplayState();
  void ResetSubLevelMarks();
  void AnimateSubLevel();
  void SwapToCompleteBadge();
  // Prefers the figure named "map_figure_" plus the icon name, and falls back to the flat icon
  // when there is none.
  void ShowStationTooltip(const std::string& iconName);

  // OnDestroyed empties this before completing the tween, since SwapToCompleteBadge clears it too.
  std::shared_ptr<Tween> tweenDelayCallAnimateSubLevel;  // The pending badge swap.

  FIELDS(Location, Level, title, panel, active, current, inactive, pointer, chestKeyIcon, chestKeyIconAlt,
         miniGameCurrent, miniGameNext, rootTooltip, button, stars, starPanel, boxPanel, BoxIconTransoform,
         tooltipPremiumManager, imagePremiumManager, tooltipNewStation, imageNewStation, newStationFigure, tooltipAnim,
         tooltipHomeDecor, imageHomeDecor, tooltipVIP, imgTLSDecorTop, imgTLSLeafCenter, imgTLSLeafLeft,
         imgTLSDecorBottom, imgTLSOverlappingObject, keepTextInObject, imgActive, nodeActiveNormal, nodeActiveHard,
         nodeActiveWinStreakEvent, imgInactive, nodeInactiveNormal, nodeInactiveHard, imgPassed, nodePassedNormal,
         nodePassedHard, nodePassedWinStreakEvent, levelCompleteAnimator, subLevelAnimator, subLevelCanvasGroup)
};
