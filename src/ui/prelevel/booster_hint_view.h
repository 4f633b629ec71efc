// Points a player who lost without the level's recommended booster at that booster's slot.
#pragma once

#include "engine/scene/component.h"
#include "ui/prelevel/booster_service.h"

class CustomButton;
class Image;
class Text;

class BoosterHintView : public Component {
 public:
  struct BoosterCutOut {
    Ref<SceneObject> CutOut;
    Ref<CustomButton> Button;
    Boost Type = Boost::None;
    FIELDS(CutOut, Button, Type)
  };

  void ShowHint(const BoosterHint& viewData);
  void HideHint();
  bool IsShown() const { return hintPanel->ActiveSelf(); }

  Ref<CustomButton> PlayButton, UpgradeButton;
  std::function<void(Boost)> BoostHintClicked;
  // Called when a hint that showed goes, however it went: the window's own reminders wait for it.
  std::function<void()> HintHidden;

 private:
  void OnCreated() override;

  Ref<SceneObject> hintPanel;
  Ref<CustomButton> backgroundButton;
  std::vector<BoosterCutOut> cutOuts;
  Ref<Text> hintText;
  Ref<Image> icon;
  FIELDS(PlayButton, UpgradeButton, hintPanel, backgroundButton, cutOuts, hintText, icon)
};
