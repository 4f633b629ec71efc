// The sub-levels of a level as stars: those done, the one to play, and those to come, with what each gives.
#pragma once

#include "engine/scene/component.h"
#include "meta/saga/saga_view_data.h"

class Animator;
class Image;

class PreLevelStarView : public Component {
 public:
  static constexpr const char* ActiveStar = "PreLevel_ActiveLevelStarLoop";
  static constexpr const char* DefaultStar = "PreLevel_ActiveStarDefault";

  void SetUp(const PreLevelStarViewData& data);
  Ref<SceneObject> TutorialHighlight() const { return tutorialHighlight ? tutorialHighlight.Get() : Owner(); }

 private:
  Ref<SceneObject> starActive, starInactive, starActiveHard, starInactiveHard, keyIcon, rewardIcon;
  OptionalRef<Animator> animator, hardAnimator;
  OptionalRef<SceneObject> tutorialHighlight;
  FIELDS(starActive, starInactive, starActiveHard, starInactiveHard, keyIcon, rewardIcon, animator, hardAnimator,
         tutorialHighlight)
};

class PreLevelStarPanelView : public Component {
 public:
  void SetUp(const PreLevelStarPanelViewData& data);
  void SetBackgroundColor(const std::string& hexColor);
  // 0-based; null past the last star.
  Ref<SceneObject> GetStarSceneObject(int index) const;

 private:
  std::vector<Ref<PreLevelStarView>> stars;
  Ref<Image> progressFill;
  OptionalRef<Image> background;
  FIELDS(stars, progressFill, background)
};
