// The combo count that pops up above a station, larger as the combo grows.
#pragma once

#include "presentation/floating_popup.h"

class Text;

struct ComboUIScaleSettings {
  int32_t comboMaxValue = 0;
  float scaleSize = 1;
  FIELDS(comboMaxValue, scaleSize)
};

class StationComboAnimationView : public FloatingPopup {
 public:
  struct ViewData {
    std::string ComboText;
  };

  Task<> SetUp(ViewData viewData, int val);
  float GetScale(int val) const;

 private:
  Ref<Text> txtCombo;
  std::vector<ComboUIScaleSettings> comboUIScales;
  FIELDS(txtCombo, comboUIScales)
};
