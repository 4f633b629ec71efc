// Explains in three steps how VIPs are earned.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;

class CollectionBookVIPInfoPopup : public UIPopup {
 public:
  void Setup();

 private:
  Ref<Text> textTitle, textStep1, textStep2, textStep3, textTapToContinue;
  Ref<CustomButton> buttonClose;
  FIELDS(textTitle, textStep1, textStep2, textStep3, textTapToContinue, buttonClose)
};
