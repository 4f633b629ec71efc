// The cash or the tip that pops up above the register.
#pragma once

#include "presentation/floating_popup.h"

class EarningsUIVFX;
class Image;
class Text;

class IncomeAnimationView : public FloatingPopup {
 public:
  struct ViewData {
    bool Boosted = false;
    std::string IncomeText;
    int SagaMapId = 0;
  };

  Task<> SetUp(ViewData viewData);

  OptionalRef<EarningsUIVFX> earningsUIVfx;
  Ref<Image> icon;
  Ref<Text> earningTitle;
  OptionalRef<Text> txtTip;
  Ref<SceneObject> boostedPanel;
  FIELDS(earningsUIVfx, icon, earningTitle, txtTip, boostedPanel)
};
