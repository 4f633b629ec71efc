// The lobby's saga map: the strip of spa pages behind the lobby screen, which opens on the player's focus level, keeps
// every loaded level and chest pin at hand, and plays the flights of keys and gift boxes that the claim flows await.
#pragma once

#include "engine/motion/ease.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_chest_view.h"
#include "meta/saga/saga_map_level_view.h"
#include "meta/saga/saga_view_data.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_view.h"

class SagaMapLocationView;
class SagaMapScroller;
class SagaMapSpaView;

class SagaMapWindow : public UIView, public ITutorialBindingAgent, public IIsUiOpenAgent {
 public:
  static constexpr const char* SAGA_MAP_WINDOW = "saga-map";
  static constexpr float DELAY_SHOW_LEVEL_VIEW = 0.2f;
  static constexpr float kSpaKeyRest = 2.0f;
  static constexpr float kOpeningPause = 0.1f;

  // The timings and shapes of the claim flights. The two paths lift the flight by percent of its way, 0 to 100.
  struct AnimationSettings {
    float KeyFlyDelay = 0.3f;
    float KeyFlyDuration = 0.8f;
    Ease KeyFlyEase = Ease::InOutQuad;
    AnimationCurve KeyFlyPath;
    Vec3 BoxScale{1.6f, 1.6f, 1};
    float BoxFlyDelay = 0.3f;
    float BoxFlyDuration = 0.8f;
    float BoxScaleDuration = 0.8f;
    Ease BoxFlyEase = Ease::InOutQuad;
    Ease BoxScaleEase = Ease::OutQuad;
    AnimationCurve BoxFlyPath;
    AnimationCurve BoxScalePath;
    FIELDS(KeyFlyDelay, KeyFlyDuration, KeyFlyEase, KeyFlyPath, BoxScale, BoxFlyDelay, BoxFlyDuration, BoxScaleDuration,
           BoxFlyEase, BoxScaleEase, BoxFlyPath, BoxScalePath)
  };

  Ref<SagaMapScroller> mapScroller;
  OptionalRef<SceneObject> loadingObject;
  float focusTime = 0.5f;
  Ref<SceneObject> levelKey;
  Ref<SceneObject> levelBox;
  float focusOffset = 0;
  float chestFocusOffset = 0;
  std::vector<float> lastLevelOffset;
  AnimationSettings settings;

  std::vector<Ref<SagaMapChestView>> chestViews;
  std::vector<Ref<SagaMapLevelView>> levelViews;
  OptionalRef<SceneObject> newWorldTutorialHighlight;
  OptionalRef<SceneObject> levelKeyPosRef;

  Task<bool> Show() override;
  Task<bool> Hide(bool forceHide = false, bool animate = true) override;
  Task<> ShowOpeningLocation();
  Task<> SetUp(SagaMapWindowViewData viewData);
  void ResetMap();
  Task<> FocusOnLevel(LevelInfoData levelInfo);
  Task<> FocusOnLevel(int location, int level, bool animate);  // Both from 0.
  std::optional<LevelInfoData> GetFocusLevel() const;
  Ref<SagaMapLevelView> GetLevelView(int location, int level) const;  // Both from 1.
  // The pin of the level to play and the hand over it, where the map shows them.
  std::vector<Ref<SceneObject>> LevelToPlayMarks() const;
  // The chests along the map that show, with the count of their keys and the hand over one that opens: each opens on
  // a tap.
  std::vector<Ref<SceneObject>> ChestMarks() const;
  // The rest of what the map shows that takes a tap or tells of a level: the pins of the levels won, each with its
  // marks, which the player may play again, the bubbles of what a level brings, and each spa's Upgrade button or lock.
  std::vector<Ref<SceneObject>> TappableMarks() const;
  // Of those, the pins of the levels won with their marks alone.
  std::vector<Ref<SceneObject>> LevelsWonMarks() const;
  // The pins of the levels still to come that the map shows, and the gift boxes over them: the way ahead, which the
  // player follows with the eye.
  std::vector<Ref<SceneObject>> MarksAhead() const;
  Ref<SagaMapChestView> GetChestView(int chestId) const;
  void OnNewElementAdded(Ref<SagaMapLocationView> locationView);
  void CheckWinStreakEventActive();
  void RefreshSpaButtonUpgradeIconsAnimation();
  // What the signal hub passes on after progress changed.
  void RefreshAllPins(int spaIdClaimed, int chestIdClaimed);
  void RefreshChestViews();

  Task<> OnClaimKey(LevelInfoData claim) { return PlayKeyClaimAnimation(claim); }
  Task<> OnClaimSpa(LevelInfoData claim, Ref<SagaMapSpaView> spaView) { return PlayClaimSpaAnimation(claim, spaView); }
  Task<> OnClaimLocation(LevelInfoData claim) { return PlayClaimLocationAnimation(claim); }
  Task<> OnClaimGiftBox(LevelInfoData claim) { return PlayBoxFlyAnimation(claim); }
  Task<> SetUpClaimWindow(LevelInfoData levelInfo);
  Task<> AnimateLevelViews(int length);
  void HideLevelViews(int length);

  bool IsOpen(const std::string& address) const override;
  bool CanMatch(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;

 protected:
  void OnCreated() override;
  void OnLateUpdate() override;

 private:
  Task<> PlayKeyClaimAnimation(LevelInfoData claim);
  Task<> PlayClaimSpaAnimation(LevelInfoData claim, Ref<SagaMapSpaView> spaView);
  Task<> PlayClaimLocationAnimation(LevelInfoData claim);
  Task<> PlayBoxFlyAnimation(LevelInfoData claim);
  Ref<SagaMapChestView> ChestOfLevel(LevelInfoData claim) const;
  Vec3 InScroller(const Ref<SceneObject>& object) const;
  Task<> Fly(Ref<SceneObject> token, Vec3 to, float seconds, Ease ease, AnimationCurve path);
  Task<> WaitMs(float seconds);

  FIELDS(mapScroller, loadingObject, focusTime, levelKey, levelBox, focusOffset, chestFocusOffset, lastLevelOffset,
         settings)
};
