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
  Ref<Text> comboTitle, comboAmountTitle, rewardAmountTitle;
  Ref<SceneObject> rootReward;
  std::vector<ComboUIColorPreset> colorPresets;
  FIELDS(icons, comboTitle, comboAmountTitle, rewardAmountTitle, rootReward, colorPresets)
};
