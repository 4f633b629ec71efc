// Celebrates a chain of checkouts, with the bonus that it earned.
#pragma once

#include "presentation/floating_popup.h"
#include "presentation/hud/combo_info_ui.h"

class Image;
class Text;

class ComboUI : public FloatingPopup {
 public:
  struct ViewData {
    int Combo = 0;
    int Income = 0;
    Vec3 Position{0};
    int SagaMapId = 0;
  };

  Task<> SetUp(ViewData viewData);

 private:
  void ApplyColorPreset(int combo);

  std::vector<Ref<Image>> icons;
  // Each title and amount is drawn twice: the second, behind, carries the rim.
  Ref<Text> comboTitle, comboTitleOutline, comboAmountTitle, comboAmountTitle2, rewardAmountTitle;
  Ref<SceneObject> rootReward;
  std::vector<ComboUIColorPreset> colorPresets;
  FIELDS(icons, comboTitle, comboTitleOutline, comboAmountTitle, comboAmountTitle2, rewardAmountTitle, rootReward,
         colorPresets)
};
