// Celebrates a chain of checkouts, with the bonus that it earned.
#pragma once

#include "presentation/floating_popup.h"

class Image;
class Text;

struct ComboUIColorPreset {
  int32_t comboMaxValue = 0;
  Color top, bottom;
  FIELDS(comboMaxValue, top, bottom)
};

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
