// Explains the spa's upgrade index: what earns its points, and what falling short of a level's target costs.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;

class SpaInfographicWindow : public UIPopup {
 public:
  void SetUp();

 private:
  void OnCreated() override;

  Ref<Text> titleText, subtitleText, leftDescriptionText, rightDescriptionText;
  Ref<CustomButton> closeButton;
  FIELDS(titleText, subtitleText, leftDescriptionText, rightDescriptionText, closeButton)
};
