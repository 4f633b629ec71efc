// Presents a level's goal while the clock is paused, and starts the level on a tap or after a moment.
// It then destroys itself, so each level gets a fresh one.
#pragma once

#include "ui/hub/ui_popup.h"

class Image;
class LevelGoalItem;
class Text;
enum class WinType : int32_t;

class LevelIntroUI : public UIPopup {
 private:
  void OnStart() override;
  void ShowGoals();
  Ref<LevelGoalItem> AddRow(const Ref<LevelGoalItem>& rowTemplate, WinType type, const std::string& icon,
                            const std::string& description);
  void ShowTitleAndLook();
  Task<> ContinueByItself();
  Task<> Continue();
  void FlyGoalIconToHud(Ref<SceneObject> hudIcon) const;

  Ref<Text> levelTitle;
  Ref<Image> imgBg, imgTitleBg;
  Ref<SceneObject> goalsContainer;
  Ref<LevelGoalItem> levelGoalItemTemplate, levelGoalConstraintItemTemplate;
  Ref<Animator> animator;
  float autoContinueDelay = 0;
  Ref<SceneObject> bg1Normal, bg1Hard, bg2Normal, bg2Hard;
  FIELDS(levelTitle, imgBg, imgTitleBg, goalsContainer, levelGoalItemTemplate, levelGoalConstraintItemTemplate,
         animator, autoContinueDelay, bg1Normal, bg1Hard, bg2Normal, bg2Hard)

  bool hasContinue = false;
  Ref<SceneObject> goalFlyingIconTransform;
};
