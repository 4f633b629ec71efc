// One map's card on the world map: its name and picture, and its progress, its key target or its lock, by state.
#pragma once

#include "meta/saga/saga_view_data.h"
#include "ui/lists/cell.h"

class Animator;
class CustomButton;
class Image;
class SagaMapWorldEntrySetter;
class Text;

class SagaMapWorldEntryView : public ListCell {
 public:
  void SetState(SagaMapWorldEntryViewData data, std::function<void(int)> onClick, int viewIndex);
  Task<> SetUp(SagaMapWorldEntryViewData inViewData);
  Task<> SetVisual(int id);
  void RefreshAnimation();
  Task<> PlayUnlockAnimation(int id, SagaMapWorldEntryAnimationViewData data);
  Task<> PlayShowTargetAnimation(int id, SagaMapWorldEntryAnimationViewData data);
  void OnMapClicked();
  // A tap on a map that cannot be opened yet: the card shakes and says what opens it.
  void RefuseTap();

  int mapId = 0;
  std::function<void(int)> onSelect;
  SagaMapWorldEntryViewData viewData;

 protected:
  void OnCreated() override;

 private:
  void PlayCountAnimation(const SagaMapWorldEntryAnimationViewData& data, const std::string& trigger);
  void Fire(const std::string& trigger);

  Ref<SceneObject> rootShowSubLevel;
  Ref<SceneObject> rootHideSubLevel;
  Ref<SceneObject> rootShowKey;
  Ref<SceneObject> rootHideKey;
  std::vector<Ref<Image>> imgRibbons;
  Ref<CustomButton> mapButton;
  std::vector<Ref<Text>> txtTitles;
  Ref<Text> txtTargetKey;
  Ref<Text> txtStarTarget;
  Ref<Text> txtLevelTarget;
  Ref<Text> txtStarCaption;
  Ref<Text> txtLevelCaption;
  Ref<Text> txtLockedTitle;
  Ref<Text> txtLockedCaption;
  Ref<Text> txtHideKeyLockedCaption;
  Ref<Text> txtComingSoonCaption;
  Ref<Animator> animator;
  Ref<SceneObject> elementsHolder;
  float currentMapScaleMultiplier = 1.06f;
  Ref<SagaMapWorldEntrySetter> visualSetter;
  FIELDS(rootShowSubLevel, rootHideSubLevel, rootShowKey, rootHideKey, imgRibbons, mapButton, txtTitles, txtTargetKey,
         txtStarTarget, txtLevelTarget, txtStarCaption, txtLevelCaption, txtLockedTitle, txtLockedCaption,
         txtHideKeyLockedCaption, txtComingSoonCaption, animator, elementsHolder, currentMapScaleMultiplier,
         visualSetter)

  std::string lastAnimTrigger;
};
